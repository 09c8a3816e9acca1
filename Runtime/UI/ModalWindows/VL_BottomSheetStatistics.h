/*
 * Declares a component that works on a bottom sheet it refers to instead of being one itself.
 * Prompt is the only entry from outside and adds rows without removing earlier ones, so an
 * instance is meant for a single Prompt.
 */
#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/Misc/ComponentReferenceBehaviour.h"
#include "Runtime/Statistics/StatisticProperty.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowBottomSheet.h"

namespace Vorlane::UI {

/// Lists the player's statistics and the robot's level, as they are when the sheet opens.
class VL_BottomSheetStatistics : public ComponentReferenceBehaviour<VL_ModalWindowBottomSheet> {
    Q_OBJECT

public:
    // Instantiated once per statistic under statisticsParent; it must yield a StatisticRow.
    TEMPLATE_REF(QQmlComponent, statisticRowTemplate)
    TEMPLATE_REF(Platform::Node, statisticsParent)

    virtual void Prompt(const LocalizationKeyGroup& titleKeyGroup, const std::vector<StatisticType>& statsToShow,
                        const std::vector<StatisticType>& debugStats);

private:
    void CreateStatisticRows(const std::vector<StatisticType>& statistics, bool debugStat);
    void CreateRow(const QString& name, const QString& value, bool debugStat);

    // Counts the rows of all groups together and is never reset.
    int rowCount = 0;
};

} // namespace Vorlane::UI
