#pragma once

#include "Platform/Engine/Node.h"
#include "Platform/Widgets/LayoutController.h"
#include "Platform/Widgets/LayoutElement.h"

#include <QMarginsF>

#include <span>

namespace Platform {

/// Places its children, and takes its implicit size from them. It works only in a frame in which something changed.
class LayoutGroup : public Node, public LayoutController {
    Q_OBJECT
    Q_PROPERTY(double padding MEMBER allSides NOTIFY paddingChanged)
    Q_PROPERTY(double leftPadding READ LeftPadding WRITE SetLeftPadding NOTIFY sidePaddingChanged)
    Q_PROPERTY(double topPadding READ TopPadding WRITE SetTopPadding NOTIFY sidePaddingChanged)
    Q_PROPERTY(double rightPadding READ RightPadding WRITE SetRightPadding NOTIFY sidePaddingChanged)
    Q_PROPERTY(double bottomPadding READ BottomPadding WRITE SetBottomPadding NOTIFY sidePaddingChanged)
    Q_PROPERTY(double spacing READ Spacing WRITE SetSpacing NOTIFY spacingChanged)
    /// Where children go that leave room.
    Q_PROPERTY(Qt::Alignment alignment MEMBER childAlignment NOTIFY arrangementChanged)
    Q_PROPERTY(bool layoutEnabled READ IsLayoutEnabled WRITE SetLayoutEnabled)

public:
    explicit LayoutGroup(QQuickItem* parent = nullptr);

    double LeftPadding() const { return leftSide.value_or(allSides); }
    double TopPadding() const { return topSide.value_or(allSides); }
    double RightPadding() const { return rightSide.value_or(allSides); }
    double BottomPadding() const { return bottomSide.value_or(allSides); }
    void SetLeftPadding(double value) { SetSide(leftSide, value); }
    void SetTopPadding(double value) { SetSide(topSide, value); }
    void SetRightPadding(double value) { SetSide(rightSide, value); }
    void SetBottomPadding(double value) { SetSide(bottomSide, value); }
    double Spacing() const { return gap; }
    void SetSpacing(double value);

    bool IsLayoutEnabled() const override { return switchedOn && !removed; }
    void SetLayoutEnabled(bool value) override;
    void RebuildLayout() override;
    void RemoveLayout() override;
    /// Asks for a layout before the next frame is drawn.
    void Invalidate();
    /// Whether it is to lay out its children before the next frame is drawn, or once it shows.
    bool IsPending() const { return stale && IsLayoutEnabled(); }

Q_SIGNALS:
    void paddingChanged();
    void sidePaddingChanged();
    void spacingChanged();
    void arrangementChanged();

protected:
    struct Slot {
        double position = 0;
        double length = 0;
    };
    using Requests = std::span<const SizeRequest>;

    /// The length that the children would like to have together.
    virtual double Measure(Qt::Orientation axis, Requests requests) const = 0;
    /// One slot for each child, within `room`.
    virtual std::vector<Slot> Arrange(Qt::Orientation axis, Requests requests, double room) const = 0;
    /// Lets a group settle what a child's request leaves open.
    virtual void CompleteRequest(Qt::Orientation /*axis*/, const QQuickItem* /*child*/, SizeRequest&) const {}

    /// The group's `alignment` along one axis, from 0 at the start to 1 at the end.
    std::optional<double> ChildAlignment(Qt::Orientation axis) const { return AlignmentShare(childAlignment, axis); }

    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void SetSide(std::optional<double>& side, double value);
    void ReleaseChildren();
    QList<QQuickItem*> PlacedChildren() const;
    std::vector<SizeRequest> Gather(Qt::Orientation axis, const QList<QQuickItem*>& placed) const;
    void LayOut(Qt::Orientation axis, const QList<QQuickItem*>& placed, Requests requests);

    double allSides = 0;
    std::optional<double> leftSide, topSide, rightSide, bottomSide;
    double gap = 0;
    Qt::Alignment childAlignment;
    bool switchedOn = true;
    bool removed = false;
    bool stale = true;
    bool rebuilding = false;
};

} // namespace Platform
