#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Localization/LocalizedText.h"

namespace Vorlane::UI {

/// The name and the value of one statistic.
class StatisticRow : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::LocalizedText, localizedName)
    TEMPLATE_REF(Platform::Label, txtValue)
    TEMPLATE_REF(Platform::Graphic, backImage)

    void Init(const QString& itemName, const QString& value, bool debugStat);
};

} // namespace Vorlane::UI
