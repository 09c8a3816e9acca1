/*
 * Turns configuration texts into values and answers none for what does not parse or fit, which
 * lets callers use their fallback. ParseInt tries the hexadecimal forms first and leaves the rest
 * to ParseDecimalInt.
 */
#include "Runtime/RemoteConfig/InvariantText.h"

#include <QRegularExpression>

#include <cmath>

namespace Vorlane {

std::optional<bool> ParseBool(const QString& text)
{
    const QString word = text.trimmed().toLower();
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::optional<int> ParseDecimalInt(const QString& text)
{
    bool valid = false;
    const int value = text.toInt(&valid);
    return valid ? std::optional(value) : std::nullopt;
}

std::optional<int> ParseInt(const QString& text)
{
    static const QRegularExpression hexadecimal("^(?:#|0x|&h)([0-9a-f]+)$", QRegularExpression::CaseInsensitiveOption);
    const auto match = hexadecimal.match(text.trimmed());
    if (!match.hasMatch())
        return ParseDecimalInt(text);

    bool valid = false;
    // Read as unsigned so that all 32 bits can be used: "#FFFFFFFF" becomes -1. A larger value
    // such as "#100000000" does not fit and gives none.
    const uint bits = match.captured(1).toUInt(&valid, 16);
    return valid ? std::optional(static_cast<int>(bits)) : std::nullopt;
}

std::optional<double> ParseDouble(const QString& text)
{
    bool valid = false;
    const double value = text.toDouble(&valid);
    return valid && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace Vorlane
