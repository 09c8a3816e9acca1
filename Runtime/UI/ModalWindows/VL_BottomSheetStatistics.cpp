/*
 * Turns lists of statistic types into striped rows and then shows the sheet around them. Prompt
 * adds the player's statistics first, then the robot's level, then the debug statistics, and all
 * of them pass through CreateRow, whose counter keeps the stripes alternating across the groups.
 * Values are read as text while the rows are made, so an open sheet does not follow later changes.
 */
#include "Runtime/UI/ModalWindows/VL_BottomSheetStatistics.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/AI/AILevelManager.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"
#include "Runtime/UI/ModalWindows/StatisticRow.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_BottomSheetStatistics);

void VL_BottomSheetStatistics::Prompt(const LocalizationKeyGroup& titleKeyGroup,
                                      const std::vector<StatisticType>& statsToShow,
                                      const std::vector<StatisticType>& debugStats)
{
    CreateStatisticRows(statsToShow, false);
    // The level is no StatisticType, so it skips CreateStatisticRows. Its name becomes part of a
    // localization key in StatisticRow::Init, here VL_UserStatistic_DL.
    CreateRow("DL", QString::number(AI::AILevelManager::GetAILevel()), false);
    CreateStatisticRows(debugStats, true);

    VL_ModalWindowBottomSheet* sheet = referenceComponent();
    auto* layout = VL_AutoLayoutComponentHandler::AddAutoLayoutController(statisticsParent);
    // Set before Show, so that the action is in place when the sheet has appeared. The layout
    // controllers work until then and are switched off once the rows have their places.
    sheet->OnShownAction = [layout] { layout->DisableLayoutControllersAtEndOfFrame(); };
    sheet->SetTitle(titleKeyGroup);
    sheet->Show();
}

void VL_BottomSheetStatistics::CreateStatisticRows(const std::vector<StatisticType>& statistics, bool debugStat)
{
    for (const StatisticType type : statistics)
        CreateRow(StatisticName(type), UserData::userStats().GetStatValueStr(type), debugStat);
}

void VL_BottomSheetStatistics::CreateRow(const QString& name, const QString& value, bool debugStat)
{
    constexpr double stripeAlpha = 50.0 / 255;
    auto* row = Instantiate<StatisticRow>(statisticRowTemplate.get(), statisticsParent);
    row->Init(name, value, debugStat);
    // Even rows get alpha 0 and odd ones 50/255, about 0.2. After three player statistics the
    // level is row 3 and striped, and the first debug row is row 4 and plain.
    row->backImage->SetColorAlpha(rowCount++ % 2 * stripeAlpha);
}

} // namespace Vorlane::UI

#include "moc_VL_BottomSheetStatistics.cpp"
