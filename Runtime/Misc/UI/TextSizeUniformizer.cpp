/*
 * Keeps a group of labels at a common font size by remembering each one's text and rectangle and
 * comparing them late in the frame. A difference leads to `Refresh`, which picks the labels that
 * have room and lets the single-line or the multi-line method choose the size. `RefreshAll`
 * reaches the subscribed instances through one shared static event.
 */
#include "Runtime/Misc/UI/TextSizeUniformizer.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane {

namespace {

// Automatic sizing is switched on so that the size read is the label's own fit; both callers then
// fix one size on the whole group.
int FittingSize(Label* label)
{
    label->SetAutoSize(true);
    return label->FontSize();
}

void FixAll(const std::vector<Label*>& labels, int size)
{
    for (Label* label : labels)
        label->FixFontSize(size);
}

} // namespace

TEMPLATE_TYPE(TextSizeUniformizer);

void TextSizeUniformizer::OnCreated()
{
    RefreshRequested.Subscribe(this, &TextSizeUniformizer::Refresh);
    if (!textObjects.isEmpty())
        Initialize({textObjects.begin(), textObjects.end()});
}

void TextSizeUniformizer::Initialize(const std::vector<Label*>& texts)
{
    // Replaces the former group. New entries have no text or rectangle yet, so a label with text
    // counts as changed at the next late update.
    watched.clear();
    for (Label* label : texts)
        watched.push_back({.label = label});
}

void TextSizeUniformizer::OnLateUpdate()
{
    // A destroyed label counts as a change, since the rest may now fit at a larger size.
    bool anyChanged = std::erase_if(watched, [](const Watched& each) { return !each.label; }) > 0;
    for (auto& [label, text, rect] : watched) {
        // A hidden label has an empty rectangle here, so showing or hiding it is noticed as well.
        const QRectF shownRect = label->isVisible() ? label->boundingRect() : QRectF();
        // `|=` does not skip its right side, so the remembered values are renewed even after a
        // first difference has been found.
        anyChanged |= std::exchange(text, label->Text()) != label->Text();
        anyChanged |= std::exchange(rect, shownRect) != shownRect;
    }
    if (anyChanged)
        Refresh();
}

void TextSizeUniformizer::Refresh()
{
    std::vector<Label*> labels;
    for (const Watched& each : watched) {
        // A label that has no room yet would drag all the others down to the smallest size.
        if (each.label && each.label->isVisible() && each.label->width() > 0)
            labels.push_back(each.label);
    }
    if (singleLineOnly)
        ResizeTextUniform_SingleLine(labels);
    else
        ResizeTextUniform_MultiLine(labels);
}

void TextSizeUniformizer::RefreshAll()
{
    RefreshRequested.Raise();
}

void TextSizeUniformizer::ResizeTextUniform_SingleLine(const std::vector<Label*>& texts)
{
    // Just one label is fitted: with preferred widths of 80, 120 and 100, the second decides for
    // all three.
    const auto widest = std::ranges::max_element(texts, {}, &Label::PreferredWidth);
    if (widest != texts.end() && (*widest)->PreferredWidth() > 0)
        FixAll(texts, FittingSize(*widest));
}

void TextSizeUniformizer::ResizeTextUniform_MultiLine(const std::vector<Label*>& texts)
{
    // Fits of 24, 18 and 30 give all three 18. With no labels the starting value is applied to
    // nothing.
    int smallest = std::numeric_limits<int>::max();
    for (Label* label : texts)
        smallest = std::min(smallest, FittingSize(label));
    FixAll(texts, smallest);
}

} // namespace Vorlane

#include "moc_TextSizeUniformizer.cpp"
