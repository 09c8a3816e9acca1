/*
 * Expands letter patterns into text and converts between ticks and the decimals of a second.
 * `Expand` gives no letter a meaning of its own: it settles quotes and backslashes, then asks the
 * caller's `fieldText` about each remaining run.
 */
#include "Platform/Data/TimePattern.h"

#include "Platform/Data/DataError.h"
#include "Platform/Data/TimeSpan.h"

namespace Platform::TimePattern {

namespace {

constexpr int decimalsPerSecond = 7;

} // namespace

QString Expand(const QString& pattern, const FieldText& fieldText)
{
    QString text;
    for (qsizetype position = 0; position < pattern.size();) {
        const QChar letter = pattern[position++];
        if (letter == '\\') {
            if (position == pattern.size())
                throw DataError("The time pattern ends in a backslash: " + pattern);
            text += pattern[position++];
        } else if (letter == '\'' || letter == '"') {
            // Only the same kind of quote closes the text, so the other kind can stand inside it.
            const qsizetype closing = pattern.indexOf(letter, position);
            if (closing < 0)
                throw DataError("The time pattern has an open quote: " + pattern);
            text += pattern.mid(position, closing - position);
            position = closing + 1;
        } else if (letter != '%') { // '%' only marks a lone letter as a pattern
            int count = 1;
            for (; position < pattern.size() && pattern[position] == letter; ++position)
                ++count;
            // "hh:mm" asks for two h, one colon and two m; a run without a field text is copied as
            // it is.
            text += fieldText(letter.unicode(), count).value_or(QString(count, letter));
        }
    }
    return text;
}

QString Padded(std::int64_t number, int digits)
{
    // Pads but never cuts: 123 with two digits stays "123".
    return QString::number(number).rightJustified(digits, '0');
}

QString Fraction(std::int64_t ticks, int digits)
{
    // Padding to all seven decimals first keeps the leading zeros: 500,000 ticks are "0500000", so
    // two digits give "05". Further decimals are cut, not rounded.
    return Padded(ticks % TimeSpan::TicksPerSecond, decimalsPerSecond).left(digits);
}

std::int64_t FractionTicks(const QString& decimals)
{
    // Zeros are added on the right, so "5" is 5,000,000 ticks. Decimals past the seventh are
    // dropped, and empty text gives 0.
    return decimals.leftJustified(decimalsPerSecond, '0', true).toLongLong();
}

} // namespace Platform::TimePattern
