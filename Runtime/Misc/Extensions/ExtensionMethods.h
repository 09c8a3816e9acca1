#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Engine/Random.h"
#include "Runtime/Namespaces.h"

#include <QPointF>

#include <optional>
#include <ranges>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

namespace Platform {
class Node;
class ScrollView;
} // namespace Platform

namespace Vorlane::ExtensionMethods {

/// A text that an enum member carries, such as a remote-config default or a wallet code. An enum gives texts to its
/// members with a function `StringValuesOf(E)` beside it, which returns a range of these.
template <class E>
struct StringValue {
    E member;
    const char* Value;
};

/// A type that an enum member carries under a key; a member may carry several, under different keys. An enum gives
/// them with a function `TypeValuesOf(E)` beside it, which returns a range of these.
template <class E>
struct TypeValue {
    E member;
    const char* Key;
    const std::type_info* Value;
};

/// Throws std::invalid_argument unless the value is a named member.
template <NamedEnum E>
void RequireMember(E value)
{
    if (!EnumInfoOf<E>().NameOf(static_cast<int>(value)))
        throw std::invalid_argument("The value is no member of " + EnumInfoOf<E>().Name().toStdString());
}

/// The text of the member; empty when it has none. Throws std::invalid_argument for a value that is no member.
template <NamedEnum E>
QString GetStringValue(E value)
{
    RequireMember(value);
    if constexpr (requires { StringValuesOf(value); }) {
        for (const StringValue<E>& text : StringValuesOf(value)) {
            if (text.member == value)
                return QString::fromUtf8(text.Value);
        }
    }
    return {};
}

/// None when the member carries no type. Otherwise the first of its types under `key`, which it must carry:
/// std::out_of_range when it does not, std::invalid_argument for a value that is no member.
template <NamedEnum E>
std::optional<std::type_index> GetTypeValue(E value, const QString& key)
{
    RequireMember(value);
    bool carriesTypes = false;
    if constexpr (requires { TypeValuesOf(value); }) {
        for (const TypeValue<E>& type : TypeValuesOf(value)) {
            if (type.member != value)
                continue;
            if (key == QString::fromUtf8(type.Key))
                return std::type_index(*type.Value);
            carriesTypes = true;
        }
    }
    if (carriesTypes)
        throw std::out_of_range("The member " + ToString(value).toStdString() + " carries no type under " +
                                key.toStdString());
    return std::nullopt;
}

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
