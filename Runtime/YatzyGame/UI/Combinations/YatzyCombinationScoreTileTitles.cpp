/*
 * Fills the line above a column with a title for each player and grid, in the order in which a row
 * creates its tiles. Setup takes the colour from the manager and the paddings from its caller, and
 * words each title by the kind of game. The titles are kept so that UpdateHighlight can go over
 * them when the turn changes.
 */
#include "Runtime/YatzyGame/UI/Combinations/YatzyCombinationScoreTileTitles.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/LayoutGroup.h"
#include "Runtime/Localization/LocalizationKeyGroup.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/YatzyGame/UI/Combinations/YatzyCombinationsManager.h"
#include "Runtime/YatzyGame/UI/PlayerAppearance.h"
#include "Runtime/YatzyGame/UI/ScoreTile/PlayerTileSettings.h"
#include "Runtime/YatzyGame/UI/ScoreTile/YTZ_ScoreTileTitle.h"
#include "Runtime/YatzyGame/UI/Utilities/YTZ_LazyDisableLayoutGroup.h"
#include "Runtime/YatzyGame/YatzyGameData.h"

namespace Yatzy::UI {
namespace {

LocalizationKeyGroup TitleOf(GameplayType type, const YatzyPlayer& player, int grid)
{
    // In local and robot games the stored name completes the localization key, so it must be one
    // that has a text. The online opponent's name is instead an argument filled into a text.
    switch (type) {
    case GameplayType::GT_VsLocal: return "GM_GamePlay_PlayerName_LocalMode_" + player.PlayerName;
    case GameplayType::GT_VsRobot: return "GM_GamePlay_PlayerName_BotMode_" + player.PlayerName;
    case GameplayType::GT_FakeOnline:
        if (player.isMainPlayer())
            return VL_Localization_Key::VL_Generic_Content_You;
        return {"GM_GamePlay_PlayerName_Online", {OnlineOpponentName()}};
    case GameplayType::GT_Solo:
    case GameplayType::GT_Solo_Double: break;
    }
    // The solo kinds leave the switch and are named by their grid, counted from 1: grid 0 gives
    // "1" and grid 1 gives "2".
    return {"GM_GamePlay_GridMultiplier", {QString::number(grid + 1)}};
}

} // namespace

void YatzyCombinationScoreTileTitles::Setup(const YatzyGameData& game, const YatzyCombinationsManager& manager,
                                            double paddingLeft, double paddingRight)
{
    // The titles all share the initial colour of the main player's tiles, whomever they name.
    const QColor fontColor = manager.TileSettingsOf(game.mainPlayer()).tileColorStates->GetColor(TileState::Init);
    for (const YatzyPlayer& player : game.gamePlayers) {
        for (int grid = 0; grid < game.gridCount(); ++grid) {
            scoreTitles.push_back(Instantiate<YTZ_ScoreTileTitle>(scoreTileTitleTemplate.data(), scoreTileTitleParent));
            scoreTitles.back()->Setup(fontColor, player.isMainPlayer(), TitleOf(game.gamePlayType, player, grid));
        }
    }
    scoreTileTitleParent->SetLeftPadding(paddingLeft);
    scoreTileTitleParent->SetRightPadding(paddingRight);
    // The component is optional, and is refreshed last, when titles and paddings are in place.
    if (auto* lazyLayout = node()->GetComponent<YTZ_LazyDisableLayoutGroup>())
        lazyLayout->RefreshLayout();
}

void YatzyCombinationScoreTileTitles::UpdateHighlight(const YatzyPlayer& player)
{
    for (YTZ_ScoreTileTitle* title : scoreTitles)
        title->UpdateHighlight(player.isMainPlayer());
}

TEMPLATE_TYPE(YatzyCombinationScoreTileTitles);

} // namespace Yatzy::UI

#include "moc_YatzyCombinationScoreTileTitles.cpp"
