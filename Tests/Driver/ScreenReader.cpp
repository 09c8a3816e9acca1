/*
 * Walks the item tree once from bottom to top, collecting the labels and controls that can be seen
 * and, separately, the areas that take a left press. Only when both lists are complete is each
 * shown item tested for a tap at its centre, because an item visited later may cover it.
 */
#include "Tests/Driver/ScreenReader.h"

#include <QQuickItem>

#include <algorithm>

namespace Testing {
namespace {

constexpr double faintestOpacity = 0.01;

bool IsLabel(const QQuickItem* item)
{
    // Goes by the class name in Qt's meta-object system, subclasses included, so renaming the
    // class would make this false without a compile error.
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
    // A stable sort keeps siblings of equal z in child order, which is how Qt Quick stacks them.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

QString TextOf(const QQuickItem* item)
{
    if (!item->isVisible())
        return {};
    if (const QVariant text = item->property("plainText"); text.isValid())
        return text.toString();
    QStringList texts;
    std::ranges::transform(item->childItems(), std::back_inserter(texts), TextOf);
    // Hidden and empty children would otherwise leave double spaces in the joined text.
    texts.removeAll(QString());
    return texts.join(' ');
}

class Reader {
public:
    explicit Reader(QQuickItem* root) { Visit(root, WindowRect(root), 1); }

    std::vector<ScreenItem> Items() const
    {
        std::vector<ScreenItem> items;
        for (const auto& [item, rect] : shown)
            items.push_back({item->objectName(), TextOf(item), rect, IsTappable(item, rect.center()),
                             item->property("accessibleName").toString()});
        return items;
    }

private:
    struct Area {
        QQuickItem* item;
        QRectF rect;
    };

    void Visit(QQuickItem* item, QRectF clip, double opacity)
    {
        if (!item->isVisible())
            return;
        opacity *= item->opacity();
        // Opacity multiplies down the tree: 0.1 inside 0.05 gives 0.005, which counts as unseen.
        // The press areas below ignore it, as a transparent item still takes presses.
        if (opacity >= faintestOpacity && (IsControl(item) || IsLabel(item)) && WindowRect(item).intersects(clip))
            shown.push_back({item, WindowRect(item)});
        if (item->isEnabled() && item->acceptedMouseButtons().testFlag(Qt::LeftButton))
            pressable.push_back({item, WindowRect(item) & clip});
        if (item->clip())
            clip &= WindowRect(item);
        for (QQuickItem* child : BottomToTop(item))
            Visit(child, clip, opacity);
    }

    /// The topmost item that takes a press at this point of the window.
    QQuickItem* Hit(QPointF point) const
    {
        const auto hit = std::find_if(pressable.rbegin(), pressable.rend(), [&](const Area& area) {
            return area.rect.contains(point) && area.item->contains(area.item->mapFromScene(point));
        });
        return hit != pressable.rend() ? hit->item : nullptr;
    }

    bool IsTappable(QQuickItem* item, QPointF centre) const
    {
        if (IsControl(item) && !item->property("interactable").toBool())
            return false;
        QQuickItem* hit = Hit(centre);
        // The press may land on a part inside a control, so this climbs to the nearest control. A
        // label on a button that takes the press is thus not tappable, while the button is.
        while (hit && hit != item && !IsControl(hit))
            hit = hit->parentItem();
        return hit == item;
    }

    // Both from the bottom to the top.
    std::vector<Area> shown;
    std::vector<Area> pressable;
};

} // namespace

std::vector<ScreenItem> ReadScreen(QQuickItem* root)
{
    return Reader(root).Items();
}

} // namespace Testing
