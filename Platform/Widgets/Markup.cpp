/*
 * Turns marked-up text into a plain string and matching HTML. FormatText walks through the tag
 * matches and hands the text between them and the tags themselves to one Formatter, which builds
 * both strings side by side. The length of the plain string is the count against which
 * visibleCharacters is held, so whatever adds to it must work out visibility first. Tags that the
 * Formatter refuses end up as ordinary text.
 */
#include "Platform/Widgets/Markup.h"

#include "Platform/Data/Format.h"
#include "Platform/Widgets/InlineSprites.h"

#include <QRegularExpression>

namespace Platform {

namespace {

constexpr int largestFontSize = 400;

QString Span(const QString& style)
{
    return "<span style=\"" + style + "\">";
}

class Formatter {
public:
    explicit Formatter(const TextFormatOptions& given) : options(given) {}

    void AddText(const QString& text)
    {
        // With 5 visible characters and 3 already added, "defg" has room for 2: "de" is shown and
        // "fg" is transparent, so it still takes up its space. A negative limit shows everything.
        const qsizetype room = options.visibleCharacters - result.plain.size();
        const qsizetype seen = options.visibleCharacters < 0 ? text.size() : std::max<qsizetype>(room, 0);
        result.plain += text;
        result.html += Escaped(text.left(seen));
        if (seen < text.size())
            result.html += Span("color:transparent") + Escaped(text.mid(seen)) + "</span>";
    }

    /// False when the tag is not one of ours, and so is text.
    bool OpenTag(const QString& name, const QString& value)
    {
        if (name == "br") {
            AddText("\n");
            return true;
        }
        if (name == "sprite")
            return AddSprite(UnescapeMarkup(value));
        const QString html = OpeningHtml(name, UnescapeMarkup(value));
        // Empty HTML is how OpeningHtml refuses a tag, for instance for a colour that cannot be
        // parsed.
        if (html.isEmpty())
            return false;
        result.html += html;
        openTags.append(name);
        return true;
    }

    bool CloseTag(const QString& name)
    {
        // A closing tag counts if one of its name is open; otherwise it stays text. Line breaks
        // and sprites are never entered in openTags, so they have no closing form.
        if (!openTags.removeOne(name))
            return false;
        result.html += name == "link" ? "</a>" : name.size() == 1 ? "</" + name + ">" : "</span>";
        return true;
    }

    // The pre-wrap style keeps runs of spaces, which HTML would otherwise collapse.
    FormattedText Finish() const { return {result.plain, Span("white-space:pre-wrap") + result.html + "</span>"}; }

private:
    /// A picture that stands on the line, as tall as the font. One that was not added is shown as written.
    bool AddSprite(const QString& name)
    {
        if (!InlineSprites::PictureOf(name) || options.fontSize <= 0)
            return false;
        // A picture counts as one character, the replacement character in the plain string. Unlike
        // hidden text, a hidden picture adds nothing to the HTML.
        const qsizetype seen = options.visibleCharacters < 0 ? 1 : options.visibleCharacters - result.plain.size();
        result.plain += QChar::ObjectReplacementCharacter;
        if (seen > 0) {
            result.html += QString(R"(<img src="%1" width="%2" height="%2" style="vertical-align: middle">)")
                               .arg(InlineSprites::AddressOf(name).toHtmlEscaped())
                               .arg(options.fontSize);
        }
        return true;
    }

    // Escaping comes first, or the inserted line breaks would be escaped as well.
    static QString Escaped(const QString& text) { return text.toHtmlEscaped().replace('\n', "<br>"); }

    QString OpeningHtml(const QString& name, const QString& value) const
    {
        if (name == "link")
            return "<a style=\"color:" + options.linkColor + "\" href=\"" + value.toHtmlEscaped() + "\">";
        if (name == "color") {
            const QColor color = ParseHtmlColor(value);
            return color.isValid() ? Span("color:" + color.name(QColor::HexArgb)) : QString();
        }
        if (name == "size") {
            const double size =
                value.endsWith('%') ? value.chopped(1).toDouble() * options.fontSize / 100 : value.toDouble();
            // A size of 150% at font size 20 gives 30 pixels. Text that is no number reads as 0
            // and falls below the range, so the tag is refused.
            return size >= 1 && size <= largestFontSize ? Span(QString("font-size:%1px").arg(qRound(size))) : QString();
        }
        return value.isEmpty() ? "<" + name + ">" : QString();
    }

    // Held by reference, so the options must outlive the formatter; within FormatText they do.
    const TextFormatOptions& options;
    FormattedText result;
    QStringList openTags;
};

} // namespace

QColor ParseHtmlColor(const QString& text)
{
    // Qt expects the alpha first.
    const bool hasAlpha = text.startsWith('#') && text.size() == 9;
    // "#11223344" becomes "#44112233". Other forms, such as colour names, go to Qt unchanged, and
    // unknown ones give an invalid colour.
    return QColor::fromString(hasAlpha ? "#" + text.right(2) + text.mid(1, 6) : text);
}

FormattedText FormatText(const QString& text, const TextFormatOptions& options)
{
    Formatter formatter(options);
    // Without markup the text is added as it is, with no unescaping.
    if (!options.markup) {
        formatter.AddText(text);
        return formatter.Finish();
    }
    qsizetype done = 0;
    for (const auto& tag : MarkupTagPattern().globalMatch(text)) {
        formatter.AddText(UnescapeMarkup(text.mid(done, tag.capturedStart() - done)));
        const bool isTag = tag.captured(1).isEmpty() ? formatter.OpenTag(tag.captured(2), tag.captured(3))
                                                     : formatter.CloseTag(tag.captured(2));
        // For a refused tag, done stays at its start, so its characters join the next piece of
        // text: a tag from 3 to 9 leaves done at 3 instead of 9.
        done = isTag ? tag.capturedEnd() : tag.capturedStart();
    }
    formatter.AddText(UnescapeMarkup(text.mid(done)));
    return formatter.Finish();
}

} // namespace Platform
