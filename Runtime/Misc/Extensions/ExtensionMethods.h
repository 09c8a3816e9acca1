#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Engine/Random.h"
#include "Runtime/Namespaces.h"

#include <QPointF>

#include <ranges>

namespace Platform {
class Node;
class ScrollView;
} // namespace Platform

namespace Vorlane::ExtensionMethods {

/// The direct children, in order.
std::vector<Node*> Chidrens(Node* parent);

/// Lays the view out, and tells where its content has to stand (y up) for `child` to begin at the view's top left.
/// `ScrollView::ScrollTo` is the way to centre an item without leaving the content.
QPointF GetSnapToPositionToBringChildIntoView(ScrollView* view, const Node* child);

/// The members whose bits are all set in `flags`, in the order of their declaration. A member of value 0 always is.
template <NamedEnum E>
std::vector<E> FlagToList(E flags)
{
    auto members = EnumValues<E>();
    std::erase_if(members, [flags](E member) { return (static_cast<int>(member) & ~static_cast<int>(flags)) != 0; });
    return members;
}

/// A default-constructed value when there are no items.
template <std::ranges::random_access_range Range>
std::ranges::range_value_t<Range> GetRandomItem(const Range& items)
{
    if (std::ranges::empty(items))
        return {};
    return items[Random::Range(0, static_cast<int>(std::ranges::size(items)))];
}

} // namespace Vorlane::ExtensionMethods
