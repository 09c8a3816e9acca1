#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Templates.h"
#include "Runtime/Statistics/StatisticProperty.h"

namespace Vorlane {

class StatisticEntry;

/// The list of the player's statistics, followed by the robot's level and, in debug mode, by all other statistics.
class StatisticsPanel : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Node, entriesRoot)
    TEMPLATE_REF(QQmlComponent, entryTemplate)

    void Init();
    void Init(const std::vector<StatisticType>& statistics, const std::vector<StatisticType>& debugStatistics);

private:
    void CreateStatisticEntries();
    StatisticEntry* CreateStatisticEntry(const QString& statName, const QString& value, bool debugStat);

    std::vector<StatisticType> statistics;
    std::vector<StatisticType> debugStatistics;
    /// The regular entries, whose texts share one size.
    std::vector<StatisticEntry*> statEntries;
};

} // namespace Vorlane
