#pragma once

#include <QString>

#include <optional>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose member names are known at run time:
///
///     NAMED_ENUM(Suit, None = -1, Hearts, Spades = 1 << 2, Any = Hearts | Spades);
///
/// A value is built from integer literals, earlier members, `<<` and `|`. The enum can be forward-declared as usual.
#define NAMED_ENUM(Name, ...) PLATFORM_DECLARE_ENUM(inline, Name, __VA_ARGS__)

/// `NAMED_ENUM` inside a class.
#define NESTED_ENUM(Name, ...) PLATFORM_DECLARE_ENUM(friend, Name, __VA_ARGS__)

#define PLATFORM_DECLARE_ENUM(linkage, Name, ...)                                                                      \
    enum class Name;                                                                                                   \
    [[maybe_unused]] linkage constexpr ::Platform::EnumDeclaration DeclarationOf(Name)                                 \
    {                                                                                                                  \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }                                                                                                                  \
    enum class Name { __VA_ARGS__ }

namespace Platform {

/// The source text of a named enum.
struct EnumDeclaration {
    const char* name;
    const char* members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DeclarationOf(value); };

/// The members of one enum, in the order of their declaration.
class EnumInfo {
public:
    struct Member {
        QString name;
        int value;
    };

    explicit EnumInfo(EnumDeclaration declaration);

    const QString& Name() const { return name; }
    const std::vector<Member>& Members() const { return members; }

    /// The first member with this value.
    std::optional<QString> NameOf(int value) const;
    /// The member's name, or the number when no member has this value.
    QString ToString(int value) const;
    /// A member that matches exactly wins over one that differs in case.
    std::optional<int> ValueOf(const QString& memberName, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const;

private:
    int Evaluate(const QString& expression) const;

    QString name;
    std::vector<Member> members;
};

template <NamedEnum E>
const EnumInfo& EnumInfoOf()
{
    static const EnumInfo info(DeclarationOf(E{}));
    return info;
}

/// The member's name, or the number when no member has this value.
template <NamedEnum E>
QString ToString(E value)
{
    return EnumInfoOf<E>().ToString(static_cast<int>(value));
}

/// The member of this name. Numbers are not names.
template <NamedEnum E>
std::optional<E> ParseEnum(const QString& name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
{
    const std::optional<int> value = EnumInfoOf<E>().ValueOf(name, sensitivity);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsDefined(E value)
{
    return EnumInfoOf<E>().NameOf(static_cast<int>(value)).has_value();
}

/// Every member, in the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumInfo::Member& member : EnumInfoOf<E>().Members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

} // namespace Platform
