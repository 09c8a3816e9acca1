#include "Platform/Widgets/Label.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/QtInternals.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Accessibility.h"
#include "Platform/Widgets/InlineSprites.h"
#include "Platform/Widgets/LayoutElement.h"
#include "Platform/Widgets/LayoutGroup.h"
#include "Platform/Widgets/Markup.h"
#include "Platform/Widgets/Theme.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QScopedValueRollback>

namespace Platform {
namespace {

/// The part of a text that is laid out, cut whole between characters.
QString LaidOutPart(const QString& text)
{
    if (text.size() <= Label::mostCharacters)
        return text;
    const bool splitsPair = text[Label::mostCharacters - 1].isHighSurrogate();
    return text.left(Label::mostCharacters - (splitsPair ? 1 : 0));
}

/// How a text that has run out of room ends.
QQuickText::TextElideMode EndsInEllipsis(bool wraps, int maxLines)
{
    return !wraps || maxLines > 0 ? QQuickText::ElideRight : QQuickText::ElideNone;
}

} // namespace

Label::Label(QQuickItem* parent)
    : Graphic(parent),
      glyphs(new QQuickText(this)),
      family(Theme::Font().family()),
      fullSize(Theme::Font().pixelSize()),
      weight(Theme::Font().weight())
{
    glyphs->setAcceptedMouseButtons(Qt::NoButton);
    connect(this, &Graphic::colorChanged, this, [this] { glyphs->setColor(Color()); });
    connect(this, &Label::styleChanged, this, [this] { Retypeset(); });
    connect(this, &Label::fontSizeChanged, this, [this] { Retypeset(); });
    SetColor(Theme::Color("text"));
    ExposeToAccessibility(this);
}

void Label::SetText(const QString& value)
{
    if (std::exchange(source, value) == value)
        return;
    if (value.size() > mostCharacters)
        Log::Warning(QString("A label lays out only the first %1 of the %2 characters of its text")
                         .arg(mostCharacters)
                         .arg(value.size()));
    Retypeset();
    AccessibleNameChanged(this);
    Q_EMIT textChanged();
}

void Label::SetMarkup(bool value)
{
    if (std::exchange(usesMarkup, value) != value)
        Q_EMIT styleChanged();
}

void Label::SetVisibleCharacters(int count)
{
    if (std::exchange(visibleCount, count) != count)
        Retypeset();
}

int Label::FontSize() const
{
    SettleToRead();
    return drawnSize;
}

double Label::PreferredWidth() const
{
    SettleToRead();
    return implicitWidth();
}

void Label::SetFontSize(int value)
{
    fullSize = value;
    fixedSize = 0;
    Q_EMIT fontSizeChanged();
}

void Label::SetAutoSize(bool value)
{
    shrinks = value;
    if (shrinks)
        fixedSize = 0;
    Q_EMIT styleChanged();
}

void Label::FixFontSize(int value)
{
    fixedSize = value;
    SetAutoSize(false);
}

void Label::SetOutlineColor(const QColor& value)
{
    if (std::exchange(outline, value) != value)
        Q_EMIT styleChanged();
}

QString Label::LinkAt(QPointF point) const
{
    SettleToRead();
    return glyphs->linkAt(point.x(), point.y());
}

void Label::componentComplete()
{
    Graphic::componentComplete();
    // A styled text finds the pictures within its lines through the engine of the template.
    if (QQmlContext* context = qmlContext(this); context && usesMarkup && !qmlContext(glyphs)) {
        InlineSprites::ProvideTo(*context->engine());
        QQmlEngine::setContextForObject(glyphs, context);
    }
    Retypeset();
}

void Label::geometryChange(const QRectF& now, const QRectF& before)
{
    Graphic::geometryChange(now, before);
    // A text that neither shrinks nor ends in an ellipsis when it runs out of lines is set the same at any height.
    const bool heightMatters = shrinks || (wraps && maxLines > 0);
    if (now.width() != before.width() || (now.height() != before.height() && heightMatters))
        Retypeset(Change::Box);
    else if (now.height() != before.height())
        glyphs->setHeight(now.height());
}

void Label::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(BlocksInput() || !LinkAt(event->position()).isEmpty());
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    if (const QString target = LinkAt(event->position()); !target.isEmpty())
        Log::Guard([&] { LinkClicked.Raise(target); });
}

bool Label::IsStyled() const
{
    return usesMarkup || visibleCount >= 0;
}

void Label::updatePolish()
{
    // A text that a layout group places waits for the group, which asks for its size in its box as it lays out.
    if (const auto* group = qobject_cast<const LayoutGroup*>(parentItem());
        !group || !group->IsPending() || !LayoutElement::Of(this).TakesPart())
        Settle();
}

void Label::Retypeset(Change change)
{
    if (change == Change::Text)
        plain = usesMarkup ? FormatText(LaidOutPart(source), {.markup = true, .fontSize = fullSize}).plain
                           : LaidOutPart(source);
    if (typesetting || !isComponentComplete())
        return;
    pending = std::max(pending, change);
    polish();
}

void Label::Settle()
{
    // A plain text at its full size keeps its natural width in any box. One that shrinks, that is set at a size of its
    // own or that is styled, whose natural width the text item takes from its box, is set anew for a new box: a styled
    // one only if its width is not the one that it was set in.
    const Change change = std::exchange(pending, Change::None);
    const bool boxMatters = shrinks || fixedSize > 0 || (IsStyled() && width() != typesetWidth);
    if (change == Change::Text || (change == Change::Box && boxMatters))
        Typeset();
    else if (change == Change::Box)
        Refit();
}

void Label::SettleToRead() const
{
    // The layout of the text only follows its text, style and box, which a reader does not change.
    const_cast<Label*>(this)->Settle();
}

void Label::Refit()
{
    const QScopedValueRollback guard(typesetting, true);
    FitGlyphs();
    setImplicitHeight(std::ceil(glyphs->implicitHeight()));
    FitGlyphs();
}

void Label::Typeset()
{
    const QScopedValueRollback guard(typesetting, true);
    typesetWidth = width();

    // The text item lays its text out again on each change: style and size it while it is empty, then lay out the text.
    glyphs->setText({});
    ApplyStyle();
    FitGlyphs();
    DrawAt(fullSize);
    setImplicitWidth(std::ceil(glyphs->implicitWidth()));
    FitGlyphs();
    setImplicitHeight(std::ceil(glyphs->implicitHeight()));
    FitGlyphs();

    if (fixedSize > 0)
        DrawAt(fixedSize);
    // Nothing fits a box that its layout has yet to size: shrinking the text down to the least size for it would lay it
    // out again and again, only to start over once the size arrives.
    const bool hasBox = width() > 0 && height() > 0;
    if (shrinks && hasBox && drawnSize > smallestSize && Overflows())
        ShrinkToFit();

    // Only now, since an elided or broken-up text would seem to fit.
    if (wraps)
        glyphs->setWrapMode(QQuickText::Wrap);
    glyphs->setElideMode(EndsInEllipsis(wraps, maxLines));
}

void Label::ShrinkToFit()
{
    // The largest size that fits, found by halving the sizes that are left: each try lays the whole text out again.
    int fits = smallestSize;
    int low = smallestSize + 1;
    int high = drawnSize - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        DrawAt(middle);
        if (Overflows()) {
            high = middle - 1;
        } else {
            fits = middle;
            low = middle + 1;
        }
    }
    if (drawnSize != fits)
        DrawAt(fits);
}

void Label::FitGlyphs()
{
    // Before its layout has given it a width, a text that wraps would break after every letter: it stays on one line.
    if (width() > 0)
        glyphs->setWidth(width());
    else
        glyphs->resetWidth();
    glyphs->setHeight(height());
}

void Label::ApplyStyle()
{
    glyphs->setTextFormat(IsStyled() ? QQuickText::RichText : QQuickText::PlainText);
    // A rich text takes presses for its links, and would pass for a control with no name; the label answers a tap on
    // a link itself.
    glyphs->setAcceptedMouseButtons(Qt::NoButton);
    glyphs->setAcceptHoverEvents(false);
    // A text that does not shrink is set as it ends up from the start, which spares laying it out again.
    glyphs->setElideMode(shrinks ? QQuickText::ElideNone : EndsInEllipsis(wraps, maxLines));
    glyphs->setWrapMode(!wraps ? QQuickText::NoWrap : shrinks ? QQuickText::WordWrap : QQuickText::Wrap);
    glyphs->setMaximumLineCount(maxLines > 0 ? std::min(maxLines, mostLines) : mostLines);
    glyphs->setLineHeight(lineHeight);
    glyphs->setHAlign(static_cast<QQuickText::HAlignment>(horizontalAlignment));
    glyphs->setVAlign(static_cast<QQuickText::VAlignment>(verticalAlignment));
    glyphs->setStyle(outline.alpha() > 0 ? QQuickText::Outline : QQuickText::Normal);
    glyphs->setStyleColor(outline);
    const bool hasLinks = usesMarkup && source.contains("<link");
    setAcceptedMouseButtons(hasLinks || BlocksInput() ? Qt::LeftButton : Qt::NoButton);
}

void Label::DrawAt(int pixelSize)
{
    drawnSize = std::max(pixelSize, 1);
    QFont font = Theme::FontOf(Theme::FamilyFor(family, plain), drawnSize, weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    glyphs->setFont(font);
    const QString shown = LaidOutPart(source);
    glyphs->setText(IsStyled()
                        ? FormatText(shown, {usesMarkup, drawnSize, visibleCount, Theme::Color("primary").name()}).html
                        : shown);
}

bool Label::Overflows() const
{
    // A line's box is a good deal taller than its letters.
    const double leading = drawnSize / 4.0;
    return glyphs->truncated() || glyphs->contentWidth() > width() || glyphs->contentHeight() > height() + leading;
}

TEMPLATE_TYPE(Label);

} // namespace Platform

#include "moc_Label.cpp"
