#include "Tests/Driver/ScreenReader.h"

#include <QQuickItem>

#include <algorithm>

namespace Testing {
namespace {

constexpr double faintestOpacity = 0.01;

bool IsLabel(const QQuickItem* item)
{
    return item->inherits("Platform::Label");
}

bool IsControl(const QQuickItem* item)
{
    return item->inherits("Platform::Control");
}

QRectF WindowRect(const QQuickItem* item)
{
    return item->mapRectToScene({{}, item->size()});
}

QList<QQuickItem*> BottomToTop(const QQuickItem* parent)
{
    auto children = parent->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

/// The topmost item that takes a press at this point of the window.
QQuickItem* Hit(QQuickItem* item, QPointF point)
{
    const bool inside = item->contains(item->mapFromScene(point));
    if (!item->isVisible() || !item->isEnabled() || qFuzzyIsNull(item->scale()) || (item->clip() && !inside))
        return nullptr;
    const auto children = BottomToTop(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* hit = Hit(*child, point))
            return hit;
    }
    return inside && item->acceptedMouseButtons().testFlag(Qt::LeftButton) ? item : nullptr;
}

QString TextOf(const QQuickItem* item)
{
    if (!item->isVisible())
        return {};
    if (const QVariant text = item->property("plainText"); text.isValid())
        return text.toString();
    QStringList texts;
    std::ranges::transform(item->childItems(), std::back_inserter(texts), TextOf);
    texts.removeAll(QString());
    return texts.join(' ');
}

class Reader {
public:
    explicit Reader(QQuickItem* rootItem) : root(rootItem) { Visit(root, WindowRect(root), 1); }

    std::vector<ScreenItem> items;

private:
    void Visit(QQuickItem* item, QRectF clip, double opacity)
    {
        opacity *= item->opacity();
        if (!item->isVisible() || opacity < faintestOpacity)
            return;
        const QRectF rect = WindowRect(item);
        if ((IsControl(item) || IsLabel(item)) && rect.intersects(clip))
            items.push_back({item->objectName(), TextOf(item), rect, IsTappable(item, rect.center()),
                             item->property("accessibleName").toString()});
        if (item->clip())
            clip &= rect;
        for (QQuickItem* child : BottomToTop(item))
            Visit(child, clip, opacity);
    }

    bool IsTappable(QQuickItem* item, QPointF centre) const
    {
        if (IsControl(item) && !item->property("interactable").toBool())
            return false;
        QQuickItem* hit = Hit(root, centre);
        while (hit && hit != item && !IsControl(hit))
            hit = hit->parentItem();
        return hit == item;
    }

    QQuickItem* root;
};

} // namespace

std::vector<ScreenItem> ReadScreen(QQuickItem* root)
{
    return Reader(root).items;
}

} // namespace Testing
