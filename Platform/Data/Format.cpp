/*
 * Fills format texts such as "{0,8:F2}" with arguments, and converts numbers to text along the
 * way. FormatList finds the items, ItemText picks and pads the argument, and FormatArg::ToString
 * chooses a formatter by type. Number formats become a NumberPicture, which LayOut applies to
 * digits that are already rounded. If the format text holds markup tags, plain arguments are
 * escaped so that they cannot add tags of their own.
 */
#include "Platform/Data/Format.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Platform {

namespace {

constexpr int maxWidth = 1000;
constexpr qsizetype maxDigits = 99;
// The most characters a result may gain over its format text.
constexpr qsizetype maxGrowth = 16 * 1024 * 1024;
constexpr int percent = 100;

/// How the digits of a number are laid out.
struct NumberPicture {
    // With fewer digits than this, zeros are put in front; at 0, a value below one shows no whole
    // part.
    qsizetype minWholeDigits = 1;
    qsizetype minDecimals = 0;
    qsizetype maxDecimals = 0;
    bool grouped = false;
    QString prefix = {};
    QString suffix = {};
};

template <class... Args>
QString ToChars(Args... args)
{
    // Room for the longest case: a double has up to 309 whole digits, and a picture asks for at
    // most 99 decimals, plus sign and point.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2 * maxDigits> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), args...).ptr;
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

/// The fewest digits that read back as the same value.
template <std::floating_point Real>
QString Shortest(Real value)
{
    const double size = std::abs(value);
    // Other sizes use an exponent, such as 1E+15. The lower limit lies just under 0.0001 because
    // the nearest float to 0.0001 is slightly smaller and should still be written plainly.
    const bool plain = size == 0 || (size > 9.9e-5 && size < 1e15);
    return ToChars(value, plain ? std::chars_format::fixed : std::chars_format::scientific).toUpper();
}

std::optional<NumberPicture> StandardPicture(QChar letter, std::optional<int> digits)
{
    const int decimals = digits.value_or(2);
    switch (letter.toUpper().unicode()) {
    // Here the digits count whole places and not decimals: D4 shows 42 as 0042.
    case 'D': return NumberPicture{.minWholeDigits = std::max(1, digits.value_or(1))};
    case 'F': return NumberPicture{.minDecimals = decimals, .maxDecimals = decimals};
    case 'N': return NumberPicture{.minDecimals = decimals, .maxDecimals = decimals, .grouped = true};
    // The percent sign in the suffix is also what makes PictureText multiply by 100.
    case 'P': return NumberPicture{.minDecimals = decimals, .maxDecimals = decimals, .grouped = true, .suffix = " %"};
    default: return std::nullopt;
    }
}

std::optional<NumberPicture> PictureOf(const QString& format)
{
    static const QRegularExpression standard(R"(^[A-Za-z](\d{1,2})?$)");
    // A letter with up to two digits is settled here. An unknown letter gives none and is not
    // tried as a custom picture.
    if (const QRegularExpressionMatch match = standard.match(format); match.hasMatch())
        return StandardPicture(format[0], format.size() > 1 ? std::optional(match.captured(1).toInt()) : std::nullopt);

    // The groups are prefix, whole digits, decimals and suffix. The lookahead admits a picture
    // without whole digits, such as ".00".
    static const QRegularExpression custom(R"(^([^#0]*?)([#0][#0,]*|(?=\.[#0]))(?:\.([#0]*))?([^#0]*)$)");
    const QRegularExpressionMatch match = custom.match(format.left(maxDigits));
    if (format.size() > maxDigits || !match.hasMatch())
        return std::nullopt;
    // In "$#,##0.0#" the single 0 before the point asks for one whole digit and the comma for
    // groups; after the point, one decimal is required and two are allowed. 1234.5 becomes
    // "$1,234.5".
    return NumberPicture{.minWholeDigits = match.captured(2).count('0'),
                         .minDecimals = match.captured(3).lastIndexOf('0') + 1,
                         .maxDecimals = match.captured(3).size(),
                         .grouped = match.captured(2).contains(','),
                         .prefix = match.captured(1).remove('\\'),
                         .suffix = match.captured(4).remove('\\')};
}

/// `digits` is a number as "[-]123[.45]", already rounded to the picture's decimals.
QString LayOut(QString digits, const NumberPicture& picture)
{
    static const QRegularExpression nonZero("[1-9]");
    // The sign is dropped if rounding left only zeros, so -0.001 with two decimals reads 0.00.
    const bool negative = digits.startsWith('-') && digits.contains(nonZero);
    digits.remove('-');

    QString whole = digits.section('.', 0, 0);
    // A lone 0 counts as no digits, and comes back only if the picture requires one: 0.5 is ".5"
    // under "#.0" and "0.5" under "0.0".
    whole = (whole == "0" ? QString() : whole).rightJustified(picture.minWholeDigits, '0');
    constexpr int groupSize = 3;
    // Working from the right keeps the remaining positions valid: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (qsizetype position = whole.size() - groupSize; picture.grouped && position > 0; position -= groupSize)
        whole.insert(position, ',');

    QString decimals = digits.section('.', 1).leftJustified(picture.minDecimals, '0');
    while (decimals.size() > picture.minDecimals && decimals.endsWith('0'))
        decimals.chop(1);

    return (negative ? "-" : "") + picture.prefix + whole + (decimals.isEmpty() ? "" : ".") + decimals + picture.suffix;
}

template <class Number>
QString PictureText(Number value, const QString& format)
{
    const std::optional<NumberPicture> picture = PictureOf(format);
    if (!picture)
        throw DataError("Unknown number format: " + format.left(maxDigits));

    const bool isPercentage = (picture->prefix + picture->suffix).contains('%');
    // Integers skip the conversion to double, which is exact only up to 2^53. LayOut adds any
    // decimals as zeros.
    if (std::integral<Number> && !isPercentage)
        return LayOut(ToChars(value), *picture);
    // Scaling comes before rounding, so P1 shows 0.256 as "25.6 %".
    const double scaled = static_cast<double>(value) * (isPercentage ? percent : 1);
    return LayOut(ToChars(scaled, std::chars_format::fixed, static_cast<int>(picture->maxDecimals)), *picture);
}

QString IntegerText(std::int64_t value, const QString& format)
{
    if (format.isEmpty())
        return QString::number(value);

    // This test must come before PictureOf, which would take X4 for an unknown standard letter and
    // fail.
    static const QRegularExpression hexadecimal(R"(^[Xx]\d{0,2}$)");
    if (!format.contains(hexadecimal))
        return PictureText(value, format);
    // Negative values show their two's complement, so -1 gives sixteen f digits. The number after
    // the letter is the least width: x4 shows 255 as 00ff.
    const QString digits = QString::number(static_cast<quint64>(value), 16).rightJustified(format.mid(1).toInt(), '0');
    return format[0].isUpper() ? digits.toUpper() : digits;
}

template <std::floating_point Real>
QString RealText(Real value, const QString& format)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    return format.isEmpty() ? Shortest(value) : PictureText(value, format);
}

/// `item` is what stands between the braces; `escapes` when it stands in a markup text.
QString ItemText(const QString& item, std::span<const FormatArg> args, bool escapes)
{
    // Index, optional width and optional format, as in "0,-8:F1". The limit of six digits keeps
    // both numbers within range of their types.
    static const QRegularExpression form(R"(^(\d{1,6}) *(?:, *(-?\d{1,6}) *)?(?::([^{]*))?\z)");
    const QRegularExpressionMatch match = form.match(item);
    const std::size_t index = match.captured(1).toUInt();
    const int width = match.captured(2).toInt();
    if (!match.hasMatch() || std::abs(width) > maxWidth)
        throw DataError("Malformed format item: {" + item.left(maxDigits) + "}");
    if (index >= args.size())
        throw DataError(QString("The format text needs an argument %1").arg(index));

    const FormatArg& arg = args[index];
    const QString text =
        escapes && !arg.IsMarkup() ? EscapeMarkup(arg.ToString(match.captured(3))) : arg.ToString(match.captured(3));
    // A negative width aligns to the left, a positive one to the right. Text that is already
    // longer stays whole.
    return width < 0 ? text.leftJustified(-width) : text.rightJustified(width);
}

} // namespace

QString FormatArg::ToString(const QString& format) const
{
    switch (type) {
    case Type::Integer: return IntegerText(whole, format);
    // Narrowing back to float gives the digits of the float: 0.1 and not 0.10000000149011612.
    case Type::Float: return RealText(static_cast<float>(real), format);
    case Type::Double: return RealText(real, format);
    case Type::Date: return date.ToString(format);
    case Type::Span: return TimeSpan::FromTicks(whole).ToString(format);
    case Type::Text: break;
    }
    return text;
}

QString FormatList(const QString& text, std::span<const FormatArg> args)
{
    // Only the format text decides this; tags inside an argument do not switch escaping on.
    const bool escapes = HoldsMarkup(text);
    QString result;
    for (qsizetype position = 0; position < text.size(); ++position) {
        const QChar character = text[position];
        if (character != '{' && character != '}') {
            result += character;
        } else if (position + 1 < text.size() && text[position + 1] == character) {
            // A doubled brace stands for one, so "{{0}}" gives "{0}" and fills in nothing.
            result += text[++position];
        } else {
            const qsizetype closing = text.indexOf('}', position);
            // A lone closing brace finds itself, and an opening one without a partner finds -1;
            // both end here.
            if (closing <= position)
                throw DataError("Stray brace in the format text: " + text.left(maxWidth));
            result += ItemText(text.mid(position + 1, closing - position - 1), args, escapes);
            position = closing;
        }
        // Checked after each step, because a few characters of format text can ask for up to 1000
        // characters of padding, again and again.
        if (result.size() > text.size() + maxGrowth)
            throw DataError("The formatted text is too long");
    }
    return result;
}

const QRegularExpression& MarkupTagPattern()
{
    // Captures the slash of a closing tag, the tag's name and its value, which follows "=" or "
    // name=" with or without quotes. Names match in lower case only.
    static const QRegularExpression pattern(
        R"re(<(/?)(b|i|u|br|color|size|link|sprite)(?:(?:=| name=)"?([^<>"]*)"?)?>)re");
    return pattern;
}

bool HoldsMarkup(const QString& text)
{
    // The plain search for "<" spares most texts the costlier pattern.
    return text.contains('<') && text.contains(MarkupTagPattern());
}

QString EscapeMarkup(const QString& value)
{
    if (!value.contains(QRegularExpression(R"([&<>"])")))
        return value;
    QString escaped;
    escaped.reserve(value.size() + value.size() / 4);
    for (const QChar character : value) {
        switch (character.unicode()) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

QString UnescapeMarkup(const QString& text)
{
    if (!text.contains('&'))
        return text;
    static const QRegularExpression escape("&(amp|lt|gt|quot);");
    QString result;
    qsizetype done = 0;
    // One pass over the original text, so what an escape produces is not read again: "&amp;lt;"
    // becomes "&lt;" and not "<".
    for (const auto& match : escape.globalMatch(text)) {
        result += text.mid(done, match.capturedStart() - done);
        const QString name = match.captured(1);
        result += name == "amp" ? '&' : name == "lt" ? '<' : name == "gt" ? '>' : '"';
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

double RoundHalfToEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // nearbyint follows the current rounding mode, by default to the nearest with ties to even:
    // 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value * scale) / scale;
}

int RoundToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Converting NaN or a value outside the range of int is undefined, so NaN becomes 0 and 3e9
    // becomes 2147483647.
    return std::isnan(value)
               ? 0
               : static_cast<int>(std::clamp<double>(RoundHalfToEven(value), Limits::min(), Limits::max()));
}

} // namespace Platform
