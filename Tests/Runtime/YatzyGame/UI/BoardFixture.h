/*
 * Gives board tests a real set of views and a game whose throws and filled boxes they choose
 * themselves. OpenBoard builds the views, starts the game and joins the two; after that Throw and
 * Fill change just the game, and Refresh or ShowThrow bring the views up to date. The pointers to
 * the canvas, hand and sheet are null until OpenBoard has run and are replaced each time it runs.
 */
#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/YatzyGame/UI/Combinations/YatzyCombinationsManager.h"
#include "Runtime/YatzyGame/UI/YTZ_PlayersPoints.h"
#include "Runtime/YatzyGame/UI/YatzyPlayerGO.h"
#include "Runtime/YatzyGame/YatzyGameData.h"
#include "Tests/Support/Journey.h"

namespace Yatzy::UI {

/// A board laid over the running app, and a game without a manager whose dice the test sets.
class BoardFixture : public Testing::Journey {
protected:
    /// `board` holds properties of the board's template.
    void OpenBoard(GameplayType type, const std::function<void()>& playedBefore = {}, const QVariantMap& board = {})
    {
        StartAtHome();
        canvas = Instantiate("ScaledCanvas", nullptr, {{"sortingOrder", 1}});
        Instantiate("TableBackground", canvas)->setProperty("blocksInput", true);
        Instantiate("BoardView", canvas, board);
        hand = Part<YatzyPlayerGO>();
        sheet = Part<YatzyCombinationsManager>();

        game.gamePlayType = type;
        game.rulesCount = playableCategoriesPerGrid * game.gridCount();
        game.enableExtraYatzyBonus = true;
        game.AddPlayer({PlayerNames::MainPlayer, false});
        if (HasOpponent(type))
            game.AddPlayer({IsAgainstRobot(type) ? PlayerNames::Robot : PlayerNames::SecondPlayer, false});
        game.StartGame(0);
        // Runs when the players exist but the views have not been given the game yet. Boxes filled
        // here are on the sheet from its first refresh, as in a resumed game.
        if (playedBefore)
            playedBefore();

        hand->SetupPlayer(Me());
        sheet->CreateCombinationObjects(game, [this](const YatzyPlayer&, int) { Refresh(); });
        Part<YTZ_PlayersPoints>()->Reset(type);
        Refresh();
        Wait(0.5);
    }

    template <class T>
    T* Part()
    {
        return canvas->GetComponentInChildren<T>();
    }

    // The main player is added first, so this stays the same player while the active index moves
    // to the opponent.
    YatzyPlayer& Me() { return game.gamePlayers.front(); }

    // The values arrive as a copy and are turned into face indexes in place. Rolls and held dice
    // are reset first, because a held die would keep its old value and the throw would not show
    // what the test asked for.
    static void Throw(YatzyPlayer& player, FacePlan values)
    {
        std::ranges::transform(values, values.begin(), &GameDie::FaceIndexOf);
        player.ResetRolls();
        player.DiceGameHand.ResetHeld();
        player.RollDices(values);
        player.Check();
    }

    static void Fill(YatzyPlayer& player, int category, FacePlan values)
    {
        Throw(player, values);
        player.SubmitCategory(category, true, YatzyRuleSettings{}.extraYatzyPoints);
    }

    Task<> RefreshTask(bool rolled = false) { return sheet->UpdateCombinations(game.activePlayer(), rolled); }
    // Starts the update and returns at once, so a test has to wait before it looks at anything
    // animated.
    void Refresh(bool rolled = false) { RefreshTask(rolled).Forget(); }

    void ShowThrow(FacePlan values)
    {
        Throw(game.activePlayer(), values);
        hand->OnTakeTurn(game.activePlayer());
        hand->RevealHand();
        Refresh(true);
        Frames(1);
    }

    YatzyGameData game;
    Node* canvas = nullptr;
    YatzyPlayerGO* hand = nullptr;
    YatzyCombinationsManager* sheet = nullptr;
};

} // namespace Yatzy::UI
