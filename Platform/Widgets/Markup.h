#pragma once

#include <QColor>
#include <QString>

namespace Platform {

/// A label's text, ready to be laid out.
struct FormattedText {
    /// What is read on screen.
    QString plain;
    /// The same with its styles. It can name no picture, file or style sheet, whatever the source text was.
    QString html;
};

struct TextFormatOptions {
    /// Whether the tags `b`, `i`, `u`, `br`, `color`, `size`, `link` and `sprite name` (a picture of `InlineSprites`),
    /// and the escapes of `EscapeMarkup`, count. Other tags are always shown as written.
    bool markup = false;
    /// The font size that `<size=60%>` refers to.
    int fontSize = 0;
    /// Characters after this many keep their place but are not seen. Negative: all are seen.
    int visibleCharacters = -1;
    QString linkColor;
};

/// "#RRGGBB", "#RRGGBBAA" or a name such as "red"; invalid for anything else.
QColor ParseHtmlColor(const QString& text);

FormattedText FormatText(const QString& text, const TextFormatOptions& options);

} // namespace Platform
