/*
 * Keeps a node's size in step with its content or with a fixed ratio. Size signals of the node
 * lead to RebuildLayout, which applies whatever FittedSize the concrete fitter works out.
 */
#include "Platform/Widgets/Fitters.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"

namespace Platform {

void Fitter::OnCreated()
{
    for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::implicitWidthChanged,
                               &QQuickItem::implicitHeightChanged})
        connect(node(), changed, this, &Fitter::RebuildLayout);
}

void Fitter::RebuildLayout()
{
    // Setting the size emits the very signals that call this method; the comparison ends that loop
    // once the size fits.
    if (node() && IsEnabled() && FittedSize() != node()->size())
        node()->setSize(FittedSize());
}

void Fitter::RemoveLayout()
{
    // Once disabled, RebuildLayout changes nothing, whatever signals still arrive.
    SetEnabled(false);
    Destroy(this);
}

QSizeF ContentSizeFitter::FittedSize() const
{
    // Settled first because the implicit size is read right after.
    if (auto* label = qobject_cast<Label*>(node()))
        label->Settle();
    const QSizeF fitted(fitWidth ? node()->implicitWidth() : node()->width(),
                        fitHeight ? node()->implicitHeight() : node()->height());
    // The content of a scroll view is never shorter than the view, which would otherwise stretch it back each time.
    const auto* view = node()->GetComponentInParent<ScrollView>();
    // Only the scrolled item itself gets the minimum: in a vertical view 300 high, content of 200
    // becomes 300.
    if (!view || view->ScrolledItem() != node())
        return fitted;
    return view->IsHorizontal() ? QSizeF(std::max(fitted.width(), view->width()), fitted.height())
                                : QSizeF(fitted.width(), std::max(fitted.height(), view->height()));
}

void ContentSizeFitter::OnDisabled()
{
    if (auto* view = node()->GetComponentInParent<ScrollView>())
        view->polish();
}

void AspectRatioFitter::SetAspectRatio(double value)
{
    // Zero, negative and NaN values are turned away before the exchange, so the old ratio stays
    // and is not replaced by one that FittedSize cannot divide by.
    if (value > 0 && std::exchange(ratio, value) != value)
        RebuildLayout();
}

QSizeF AspectRatioFitter::FittedSize() const
{
    const QSizeF now = node()->size();
    // The ratio is width over height: at 2, a height of 50 gives a width of 100, and the other way
    // round.
    return heightControlsWidth ? QSizeF(now.height() * ratio, now.height()) : QSizeF(now.width(), now.width() / ratio);
}

TEMPLATE_TYPE(ContentSizeFitter);
TEMPLATE_TYPE(AspectRatioFitter);

} // namespace Platform

#include "moc_Fitters.cpp"
