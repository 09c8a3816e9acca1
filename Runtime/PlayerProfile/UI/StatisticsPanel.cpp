/*
 * Turns lists of statistic types into rows under entriesRoot, then hands the labels of the regular
 * rows to a shared text sizer. CreateStatisticEntries reads each value as text from the user's
 * statistics and StatisticEntry shows it. The rows must exist before the sizer is initialized,
 * since it receives their labels as a list.
 */
#include "Runtime/PlayerProfile/UI/StatisticsPanel.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/AI/AILevelManager.h"
#include "Runtime/Misc/UI/TextSizeUniformizer.h"
#include "Runtime/PlayerProfile/UI/StatisticEntry.h"
#include "Runtime/Statistics/ShownStatistics.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane {

TEMPLATE_TYPE(StatisticsPanel);

void StatisticsPanel::Init()
{
    Init(ShownStatistics(), DebugStatistics());
}

void StatisticsPanel::Init(const std::vector<StatisticType>& stats, const std::vector<StatisticType>& debugStats)
{
    statistics = stats;
    debugStatistics = debugStats;
    CreateStatisticEntries();

    // Two labels go in for each regular row, so three statistics give six.
    std::vector<Label*> labels;
    for (const StatisticEntry* entry : statEntries)
        labels.insert(labels.end(), {entry->txtName, entry->txtValue});
    auto* uniformizer = node()->GetOrAddComponent<TextSizeUniformizer>();
    uniformizer->singleLineOnly = true;
    uniformizer->Initialize(labels);
}

void StatisticsPanel::CreateStatisticEntries()
{
    const auto create = [this](StatisticType type, bool debugStat) {
        return CreateStatisticEntry(StatisticName(type), UserData::userStats().GetStatValueStr(type), debugStat);
    };
    for (const StatisticType type : statistics)
        statEntries.push_back(create(type, false));
    // Passed as a debug entry so that "DL" is shown as it stands instead of being looked up as a
    // translation key. Neither this row nor those below enter statEntries, so the sizer does not
    // get their labels.
    CreateStatisticEntry("DL", QString::number(AI::AILevelManager::GetAILevel()), true);
    for (const StatisticType type : debugStatistics)
        create(type, true);
}

StatisticEntry* StatisticsPanel::CreateStatisticEntry(const QString& statName, const QString& value, bool debugStat)
{
    auto* entry = Instantiate<StatisticEntry>(entryTemplate, entriesRoot);
    entry->Init(statName, value, debugStat);
    return entry;
}

} // namespace Vorlane

#include "moc_StatisticsPanel.cpp"
