#pragma once

#include "Platform/Engine/Random.h"
#include "Runtime/Namespaces.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <vector>

/// Random picks from any range, drawn from the general pseudo-random generator.
namespace Vorlane::EnumerableExtension {

/// A copy of the elements in random order.
template <std::ranges::input_range Range>
std::vector<std::ranges::range_value_t<Range>> Shuffle(Range&& source)
{
    std::vector<std::ranges::range_value_t<Range>> elements;
    std::ranges::copy(source, std::back_inserter(elements));
    std::ranges::shuffle(elements, Random::Generator());
    return elements;
}

/// `count` elements, none picked twice; fewer when the source is shorter.
template <std::ranges::input_range Range>
std::vector<std::ranges::range_value_t<Range>> PickRandomRange(Range&& source, int count)
{
    auto elements = Shuffle(source);
    if (count < std::ssize(elements))
        elements.erase(elements.begin() + std::max(count, 0), elements.end());
    return elements;
}

/// Throws std::out_of_range when the source is empty.
template <std::ranges::input_range Range>
std::ranges::range_value_t<Range> PickRandom(Range&& source)
{
    auto picked = PickRandomRange(source, 1);
    if (picked.empty())
        throw std::out_of_range("Cannot pick from an empty sequence");
    return std::move(picked.front());
}

} // namespace Vorlane::EnumerableExtension
