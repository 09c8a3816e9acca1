/*
 * Describes a saved game as nested plain records, from the game through its players to hands, dice
 * and categories, each listing its fields for reading and writing. `Of` fills them from a live
 * game, and `Restore` checks them and builds a new one. Lists whose length the rules fix are still
 * vectors here, and their sizes are checked on restoring.
 */
#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Namespaces.h"
#include "Runtime/YatzyGame/YatzyGameData.h"

#include <map>

namespace Yatzy {

/// A game in progress as its file holds it. Members that the game derives are written too, and ignored on reading.
struct SavedGame {
    struct Die {
        // From face index to value; a die is refused unless this equals the standard table.
        std::map<int, int> faces;
        int currentFaceIndex = 0;
        bool held = false;
        int value = 0;

        RECORD_FIELDS(faces, currentFaceIndex, held, value)
    };

    struct Hand {
        std::vector<Die> items;
        int aiLevel = -1;
        float CustomRollProbabilitiesFactor = 0;
        float ExtraYatzyChances_3Dice = 0;
        float ExtraYatzyChances_4Dice = 0;

        RECORD_FIELDS(items, aiLevel, CustomRollProbabilitiesFactor, ExtraYatzyChances_3Dice, ExtraYatzyChances_4Dice)
    };

    struct Category {
        float TNSConstant = 0;
        int NegativeOrderValue = 0;
        YatzyWinCategoryType winCategoryType{};
        int pointsMultiplier = 0;
        int bonusPoints = 0;
        int points = 0;
        bool submited = false;
        int TNSPart = 0;
        float APSpartOffset = 0;
        float APSpart = 0;
        // This and the next two are set for the bonus category alone.
        std::optional<int> targetBonusPoints;
        std::optional<int> pointsAwarded;
        std::optional<int> sumOf6Categories;

        void ListFields(auto& fields)
        {
            fields(FIELDS(TNSConstant, NegativeOrderValue, winCategoryType, pointsMultiplier, bonusPoints));
            // The score and the submitted flag go under two names each, with an underscore here
            // and without one below, both bound to the same member.
            fields("_points", points);
            fields("_submited", submited);
            fields(FIELDS(points, submited, TNSPart, APSpartOffset, APSpart));
            fields("targetBonusPoints", targetBonusPoints, FieldOption::OmitWhenNull);
            fields("pointsAwarded", pointsAwarded, FieldOption::OmitWhenNull);
            fields("sumOf6Categories", sumOf6Categories, FieldOption::OmitWhenNull);
        }
    };

    struct Player {
        int ExtraRollsPerTurn = 0;
        int TotalRollsLeft = 0;
        int ExtraRollCount = 0;
        std::vector<Category> rules;
        // Must be present for the player that `lastPlayerSubmitedIndex` names.
        std::optional<StateOnCategorySubmit> lastCategorySubmitState;
        YatzyAvailableActionsParser availableActions;
        bool hasSubmited = false;
        int AILevel = 0;
        Hand DiceGameHand;
        QString PlayerName;
        bool AI = false;
        // From here on the members are derived and not read by `Restore`.
        int StandardRollsLeft = 0;
        bool isMainPlayer = false;
        bool isRobotPlayer = false;

        RECORD_FIELDS(ExtraRollsPerTurn, TotalRollsLeft, ExtraRollCount, rules, lastCategorySubmitState,
                      availableActions, hasSubmited, AILevel, DiceGameHand, PlayerName, AI, StandardRollsLeft,
                      isMainPlayer, isRobotPlayer)
    };

    // Written in place of a player index when the game has none set as the last to submit.
    static constexpr int nobody = -1;

    int rulesCount = 0;
    bool enableJockerRule = false;
    bool enableExtraYatzyBonus = false;
    int lastPlayerSubmitedIndex = nobody;
    GameplayType gamePlayType{};
    std::vector<Player> gamePlayers;
    int activePlayerIndex = 0;
    // A vector, though the game has a fixed array, so that a wrong length can be read and then
    // refused.
    std::vector<float> TNSConstants;
    std::vector<YatzyWinCategoryType> NegativeOrder;
    int CurrentRoundRollID = 0;
    // Derived, as is the round index below; `Restore` works with the game's own count.
    int gridCount = 0;
    int CurrentRoundIndex = 0;

    RECORD_FIELDS(rulesCount, enableJockerRule, enableExtraYatzyBonus, lastPlayerSubmitedIndex, gamePlayType,
                  gamePlayers, activePlayerIndex, TNSConstants, NegativeOrder, CurrentRoundRollID, gridCount,
                  CurrentRoundIndex)

    [[nodiscard]] static SavedGame Of(const YatzyGameData& game);
    /// The game, ready to be linked to a manager. Throws `DataError` for a state that cannot be played to its end.
    [[nodiscard]] YatzyGameData Restore() const;
};

} // namespace Yatzy
