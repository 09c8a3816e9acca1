#pragma once

#include "Platform/Data/EnumNames.h"

#include <array>

namespace Yatzy {

/// The boxes of one grid, in their order. A box's index on a score sheet is `grid * categoriesPerGrid + type`.
NAMED_ENUM(YatzyWinCategoryType, ONES, TWOS, THREES, FOURS, FIVES, SIXES, TRIP, QUAD, FULL_HOUSE, STRAIGHT_SMALL,
           STRAIGHT_LARGE, YATZY, CHANCE, BONUS);

inline constexpr int categoriesPerGrid = 14;
/// The boxes of a grid that a player fills: all but the bonus.
inline constexpr int playableCategoriesPerGrid = categoriesPerGrid - 1;

[[nodiscard]] constexpr int CategoryIndexOf(YatzyWinCategoryType type, int grid = 0)
{
    return grid * categoriesPerGrid + static_cast<int>(type);
}

[[nodiscard]] constexpr YatzyWinCategoryType CategoryTypeAt(int categoryIndex)
{
    return static_cast<YatzyWinCategoryType>(categoryIndex % categoriesPerGrid);
}

[[nodiscard]] constexpr int GridAt(int categoryIndex)
{
    return categoryIndex / categoriesPerGrid;
}

/// The upper section counts the dice of one value, and earns the bonus.
[[nodiscard]] constexpr bool IsUpperCategory(YatzyWinCategoryType type)
{
    return type <= YatzyWinCategoryType::SIXES;
}

[[nodiscard]] constexpr YatzyWinCategoryType UpperCategoryOf(int dieValue)
{
    return static_cast<YatzyWinCategoryType>(dieValue - 1);
}

[[nodiscard]] constexpr int DieValueOf(YatzyWinCategoryType upperCategory)
{
    return static_cast<int>(upperCategory) + 1;
}

/// What stands for each category in text keys, by type.
inline constexpr std::array<const char*, categoriesPerGrid> CombinationTextShortCodes{
    "1", "2", "3", "4", "5", "6", "3X", "4X", "FH", "SS", "LS", "5X", "Chance", "Bonus"};

[[nodiscard]] constexpr const char* ShortCodeOf(YatzyWinCategoryType type)
{
    return CombinationTextShortCodes.at(CategoryIndexOf(type));
}

} // namespace Yatzy
