#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Widgets/Graphic.h"

class QQuickText;

namespace Platform {

/// A text. Its implicit width is that of the unwrapped text; its implicit height follows its width. Only the first
/// `mostCharacters` characters and `mostLines` lines are laid out.
///
/// A change is laid out once, when the window next lays out its items or when something asks for the text's size,
/// so that the changes of one frame cost one layout of the text.
class Label : public Graphic {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString plainText READ PlainText NOTIFY textChanged)
    /// Whether the text may hold the tags of `FormatText`.
    Q_PROPERTY(bool markup MEMBER usesMarkup NOTIFY styleChanged)
    Q_PROPERTY(QString fontFamily MEMBER family NOTIFY styleChanged)
    Q_PROPERTY(int fontSize MEMBER fullSize NOTIFY fontSizeChanged)
    Q_PROPERTY(int fontWeight MEMBER weight NOTIFY styleChanged)
    Q_PROPERTY(double letterSpacing MEMBER letterSpacing NOTIFY styleChanged)
    Q_PROPERTY(double lineHeight MEMBER lineHeight NOTIFY styleChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment NOTIFY styleChanged)
    Q_PROPERTY(int verticalAlignment MEMBER verticalAlignment NOTIFY styleChanged)
    Q_PROPERTY(bool wrap MEMBER wraps NOTIFY styleChanged)
    /// 0 is no limit.
    Q_PROPERTY(int maxLines MEMBER maxLines NOTIFY styleChanged)
    /// Shrinks the font, down to `minFontSize`, until the text fits.
    Q_PROPERTY(bool autoSize MEMBER shrinks NOTIFY styleChanged)
    Q_PROPERTY(int minFontSize MEMBER smallestSize NOTIFY styleChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outline NOTIFY styleChanged)

public:
    /// What a label lays out at most: many times the longest text a screen shows, so that a runaway text from a
    /// translation or a store costs a frame rather than seconds.
    static constexpr qsizetype mostCharacters = 10'000;
    static constexpr int mostLines = 500;

    explicit Label(QQuickItem* parent = nullptr);

    /// Raised with the target of a `<link=target>` that was tapped.
    Event<QString> LinkClicked;

    QString Text() const { return source; }
    void SetText(const QString& value);
    /// The text as it is read, without its markup.
    QString PlainText() const { return plain; }
    void SetMarkup(bool value);

    int CharacterCount() const { return static_cast<int>(plain.size()); }
    /// Shows only the first characters and leaves room for the rest. A negative count shows all.
    void SetVisibleCharacters(int count);
    int VisibleCharacters() const { return visibleCount < 0 ? CharacterCount() : visibleCount; }

    /// The size at which the text is drawn now.
    int FontSize() const;
    void SetFontSize(int value);
    bool AutoSize() const { return shrinks; }
    void SetAutoSize(bool value);
    /// Draws the text at `value` while it goes on asking the layout for the room of its full size, so that evening out
    /// the sizes of some labels does not move them. Turning auto-sizing on ends this.
    void FixFontSize(int value);
    double PreferredWidth() const;
    /// Lays out a change that waits for it, so that the implicit size is that of the text now.
    void Settle();

    QColor OutlineColor() const { return outline; }
    void SetOutlineColor(const QColor& value);

    /// The target of the link at this point of the label; empty when there is none.
    QString LinkAt(QPointF point) const;

Q_SIGNALS:
    void textChanged();
    void styleChanged();
    void fontSizeChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// What a change asks of the layout of the text: all of it, or only to fit a new box.
    enum class Change { None, Box, Text };

    /// Notes a change, to be laid out once for all the changes of the frame.
    void Retypeset(Change change = Change::Text);
    void SettleToRead() const;
    void Typeset();
    /// Fits the text as it is set to a new box.
    void Refit();
    void ApplyStyle();
    /// Draws the text at the largest size down to `smallestSize` at which it fits its box.
    void ShrinkToFit();
    void FitGlyphs();
    void DrawAt(int pixelSize);
    bool Overflows() const;
    bool IsStyled() const;

    QQuickText* glyphs;
    QString source;
    QString plain;
    QString family;
    QColor outline = Qt::transparent;
    int fullSize;
    int smallestSize = 10;
    int fixedSize = 0;
    int drawnSize = 0;
    int weight;
    int horizontalAlignment = Qt::AlignLeft;
    int verticalAlignment = Qt::AlignVCenter;
    int maxLines = 0;
    int visibleCount = -1;
    double letterSpacing = 0;
    double lineHeight = 1;
    /// The width of the box in which the text was last set.
    double typesetWidth = -1;
    bool usesMarkup = false;
    bool wraps = true;
    bool shrinks = false;
    bool typesetting = false;
    Change pending = Change::None;
};

} // namespace Platform
