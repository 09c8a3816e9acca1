#pragma once

#include <QQuickItem>
#include <QtQml/qqml.h>

#include <array>
#include <optional>

class QQuickLayoutAttached;

namespace Platform {

/// What an item asks of the group around it, along one axis.
struct SizeRequest {
    double minimum = 0;
    double preferred = 0;
    double maximum = 0;
    double marginBefore = 0;
    double marginAfter = 0;
    /// Whether it takes up spare room; none leaves that to the group.
    std::optional<bool> fills;
    /// Where it sits in spare room, from 0 at the start to 1 at the end; none leaves that to the group.
    std::optional<double> alignment;
    bool isPreferredStated = false;

    double Margins() const { return marginBefore + marginAfter; }
    double Clamped(double length) const { return std::max(minimum, std::min(length, maximum)); }
    bool operator==(const SizeRequest&) const = default;
};

/// The share of spare room that `alignment` puts before an item, when it says anything about this axis.
std::optional<double> AlignmentShare(Qt::Alignment alignment, Qt::Orientation axis);

/// An item's part in a layout: the C++ face of its `Layout.*` properties, and the attached
/// `LayoutElement.ignoreLayout`.
class LayoutElement : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ignoreLayout READ IgnoresLayout WRITE SetIgnoreLayout)
    QML_ATTACHED(LayoutElement)

public:
    static LayoutElement& Of(QQuickItem* item);
    static LayoutElement* qmlAttachedProperties(QObject* object);
    ~LayoutElement() override;

    double MinWidth() const { return Request(Qt::Horizontal).minimum; }
    double MinHeight() const { return Request(Qt::Vertical).minimum; }
    void SetMinWidth(double value);
    void SetMinHeight(double value);
    /// The stated size, else the size the item was given by its owner, else its implicit size.
    double PreferredWidth() const { return Request(Qt::Horizontal).preferred; }
    double PreferredHeight() const { return Request(Qt::Vertical).preferred; }
    /// A negative value withdraws the statement.
    void SetPreferredWidth(double value);
    void SetPreferredHeight(double value);
    void SetFillWidth(bool value);
    void SetFillHeight(bool value);

    bool IgnoresLayout() const { return ignoresLayout; }
    void SetIgnoreLayout(bool value);
    /// Whether a group places the item: it is switched on and does not ignore the layout.
    bool TakesPart() const;

    SizeRequest Request(Qt::Orientation axis) const;
    /// Moves and sizes the item along one axis, without that becoming the size it asks for.
    void Place(Qt::Orientation axis, double position, double length);

private:
    class SiblingWatcher;

    explicit LayoutElement(QQuickItem* element);
    void OnResized();
    void InvalidateGroup();

    QQuickItem* item;
    QQuickLayoutAttached* hints;
    std::unique_ptr<SiblingWatcher> siblingWatcher;
    QSizeF lastSize{-1, -1};
    std::optional<double> ownWidth;
    std::optional<double> ownHeight;
    bool ignoresLayout = false;
};

} // namespace Platform
