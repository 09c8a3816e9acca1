#pragma once

#include "Platform/Engine/Random.h"
#include "Runtime/Namespaces.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <numeric>
#include <ranges>
#include <stdexcept>
#include <vector>

/// Random picks from any range, drawn from the general pseudo-random generator.
namespace Vorlane::EnumerableExtension {

/// Elements whose order is drawn anew each time the sequence is enumerated. Copies of one iterator walk the same
/// order.
template <class T>
class ShuffledSequence {
public:
    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using iterator_category = std::forward_iterator_tag;

        iterator() = default;
        iterator(std::shared_ptr<const std::vector<T>> order, std::size_t index) : order(std::move(order)), index(index)
        {
        }

        reference operator*() const { return (*order)[index]; }
        const T* operator->() const { return &(*order)[index]; }
        iterator& operator++()
        {
            ++index;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++index;
            return before;
        }
        bool operator==(const iterator& other) const { return order == other.order && index == other.index; }
        bool operator==(std::default_sentinel_t /*end*/) const { return !order || index == order->size(); }

    private:
        std::shared_ptr<const std::vector<T>> order;
        std::size_t index = 0;
    };

    explicit ShuffledSequence(std::vector<T> elements)
        : elements(std::make_shared<const std::vector<T>>(std::move(elements)))
    {
    }

    /// Draws an order.
    [[nodiscard]] iterator begin() const { return {DrawOrder(), 0}; }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }
    [[nodiscard]] std::size_t size() const { return elements->size(); }

private:
    /// Each element is given a random key of 128 bits, as wide as a GUID, and the keys are sorted.
    [[nodiscard]] std::shared_ptr<const std::vector<T>> DrawOrder() const
    {
        using Key = std::array<std::uint64_t, 2>;
        std::vector<Key> keys(elements->size());
        for (Key& key : keys)
            key = {Random::Generator()(), Random::Generator()()};
        std::vector<std::size_t> positions(elements->size());
        std::iota(positions.begin(), positions.end(), 0);
        std::ranges::stable_sort(positions, {}, [&](std::size_t position) { return keys[position]; });

        auto order = std::make_shared<std::vector<T>>();
        order->reserve(positions.size());
        for (const std::size_t position : positions)
            order->push_back((*elements)[position]);
        return order;
    }

    std::shared_ptr<const std::vector<T>> elements;
};

/// The elements of a range, in a list.
template <std::ranges::input_range Range>
std::vector<std::ranges::range_value_t<Range>> ToList(Range&& source)
{
    std::vector<std::ranges::range_value_t<Range>> elements;
    std::ranges::copy(source, std::back_inserter(elements));
    return elements;
}

/// The elements in random order, drawn again each time the result is enumerated.
template <std::ranges::input_range Range>
ShuffledSequence<std::ranges::range_value_t<Range>> Shuffle(Range&& source)
{
    return ShuffledSequence(ToList(std::forward<Range>(source)));
}

/// `count` elements, none picked twice; fewer when the source is shorter.
template <std::ranges::input_range Range>
std::vector<std::ranges::range_value_t<Range>> PickRandomRange(Range&& source, int count)
{
    const auto shuffled = Shuffle(std::forward<Range>(source));
    return ToList(shuffled | std::views::take(std::max(count, 0)));
}

/// Throws std::out_of_range when the source is empty.
template <std::ranges::input_range Range>
std::ranges::range_value_t<Range> PickRandom(Range&& source)
{
    auto picked = PickRandomRange(std::forward<Range>(source), 1);
    if (picked.empty())
        throw std::out_of_range("Cannot pick from an empty sequence");
    return std::move(picked.front());
}

} // namespace Vorlane::EnumerableExtension
