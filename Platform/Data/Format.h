#pragma once

#include "Platform/Data/DataError.h"
#include "Platform/Data/DateTime.h"
#include "Platform/Data/EnumNames.h"

#include <QRegularExpression>

#include <array>
#include <concepts>
#include <span>
#include <string_view>

namespace Platform {

/// A text that is markup itself, such as a line already styled, which `Format` inserts as it is into a markup text.
struct MarkupText {
    QString text;
};

/// One value for `Format`: a text, truth value, number, date, span, enum, an optional one of these (none is the empty
/// text) or anything with a `ToString()`.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(QString value) : text(std::move(value)) {}
    FormatArg(const char* value) : text(value) {}
    FormatArg(const std::string& value) : text(QString::fromStdString(value)) {}
    FormatArg(std::string_view value) : FormatArg(std::string(value)) {}
    FormatArg(MarkupText value) : text(std::move(value.text)), isMarkup(true) {}
    FormatArg(QChar value) : text(value) {}
    FormatArg(char value) : text(QLatin1Char(value)) {}
    FormatArg(float value) : type(Type::Float), real(value) {}
    FormatArg(double value) : type(Type::Double), real(value) {}
    FormatArg(DateTime value) : type(Type::Date), date(value) {}
    FormatArg(TimeSpan value) : type(Type::Span), whole(value.Ticks()) {}

    template <std::integral T>
    FormatArg(T value) : type(Type::Integer), whole(static_cast<std::int64_t>(value))
    {
    }

    // A template, so that pointers do not pass for truth values.
    template <std::integral T>
        requires std::same_as<T, bool>
    FormatArg(T value) : text(value ? "True" : "False")
    {
    }

    template <NamedEnum E>
    FormatArg(E value) : text(Platform::ToString(value))
    {
    }

    template <class T>
    FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg())
    {
    }

    template <class T>
        requires(!std::same_as<T, FormatArg>) && requires(const T& value) { value.ToString(); }
    FormatArg(const T& value) : text(value.ToString())
    {
    }

    /// Numbers take D, F, N, P or X with a count of digits, or a picture such as "00.0#" or "#,0". Dates and spans
    /// take the patterns of their `ToString`. Other values ignore the format.
    QString ToString(const QString& format = {}) const;
    /// Whether the value is inserted into a markup text without escaping.
    bool IsMarkup() const { return isMarkup; }

private:
    enum class Type { Text, Integer, Float, Double, Date, Span };

    Type type = Type::Text;
    QString text;
    std::int64_t whole = 0;
    double real = 0;
    DateTime date;
    bool isMarkup = false;
};

/// `Format` for arguments collected at run time.
QString FormatList(const QString& text, std::span<const FormatArg> args);

/// Replaces each "{index[,width][:format]}" by its argument; "{{" and "}}" are braces. The result does not depend on
/// the device's locale. Throws `DataError` for a stray brace, a missing argument, a bad format or an absurd size.
///
/// In a text that holds the markup of labels, each argument but a `MarkupText` is escaped (`EscapeMarkup`), so that a
/// value from outside is read as written, whether it stands in the text or in a tag such as `<link="{0}">`.
template <class... Args>
QString Format(const QString& text, const Args&... args)
{
    return FormatList(text, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

/// The tags of a label's markup: `<b>`, `<i>`, `<u>`, `<br>`, `<color=...>`, `<size=...>`, `<link=...>` and their ends.
/// The value of a tag is in group 3.
const QRegularExpression& MarkupTagPattern();

/// Whether the text holds a tag of the markup.
bool HoldsMarkup(const QString& text);

/// Writes `&`, `<`, `>` and `"` as `&amp;`, `&lt;`, `&gt;` and `&quot;`, which the markup reads back as those
/// characters, so that the value makes and breaks no tag.
QString EscapeMarkup(const QString& value);

/// Reads the escapes of `EscapeMarkup` back.
QString UnescapeMarkup(const QString& text);

/// Rounds to `decimals` places; a value half-way goes to the even neighbour.
double RoundHalfToEven(double value, int decimals = 0);

/// Rounds half to even, within the range of `int`.
int RoundToInt(double value);

} // namespace Platform
