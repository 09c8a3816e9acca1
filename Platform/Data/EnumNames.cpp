/*
 * Rebuilds an enum's names and values at run time from the source text of its member list. The
 * constructor appends members in order of declaration, and Evaluate finds earlier ones through
 * ValueOf while the list is still growing.
 */
#include "Platform/Data/EnumNames.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace Platform {

EnumInfo::EnumInfo(EnumDeclaration declaration) : name(declaration.name)
{
    for (const QString& member : QString(declaration.members).remove(' ').split(',', Qt::SkipEmptyParts)) {
        const QString expression = member.section('=', 1);
        // Follows the language's rule: 0 for the first member, else one more than the member
        // before.
        const auto next = [this] { return members.empty() ? 0 : members.back().value + 1; };
        members.push_back({member.section('=', 0, 0), expression.isEmpty() ? next() : Evaluate(expression)});
    }
}

std::optional<QString> EnumInfo::NameOf(int value) const
{
    const auto member = std::ranges::find(members, value, &Member::value);
    return member == members.end() ? std::nullopt : std::optional(member->name);
}

QString EnumInfo::ToString(int value) const
{
    return NameOf(value).value_or(QString::number(value));
}

std::optional<int> EnumInfo::ValueOf(const QString& memberName, Qt::CaseSensitivity sensitivity) const
{
    // The exact pass covers all members before the looser one starts, so declaration order cannot
    // let a near match win.
    for (const Qt::CaseSensitivity attempt : {Qt::CaseSensitive, sensitivity}) {
        for (const Member& member : members) {
            if (member.name.compare(memberName, attempt) == 0)
                return member.value;
        }
    }
    return std::nullopt;
}

int EnumInfo::Evaluate(const QString& expression) const
{
    // The operator that binds loosest is split first: 1 << 2 | 1 is 4 | 1, or 5.
    if (expression.contains('|'))
        return Evaluate(expression.section('|', 0, 0)) | Evaluate(expression.section('|', 1));
    // Splitting at the last shift groups from the left: 1 << 2 << 3 is 4 << 3, or 32.
    if (expression.contains("<<"))
        return Evaluate(expression.section("<<", 0, -2)) << Evaluate(expression.section("<<", -1));
    if (const std::optional<int> earlierMember = ValueOf(expression))
        return *earlierMember;

    // Base 0 lets the prefix decide, so 0x10 reads as 16.
    constexpr int baseFromPrefix = 0;
    bool isNumber = false;
    const int number = QString(expression).remove('\'').toInt(&isNumber, baseFromPrefix);
    if (!isNumber)
        throw std::logic_error(QString("Enum %1 has the unsupported value %2").arg(name, expression).toStdString());
    return number;
}

} // namespace Platform
