#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Node.h"

class QQuickFlickable;

namespace Platform {

/// Scrolls its first child by drag and wheel; further children stay in place above it.
///
/// That child is as large as the view across, and along it at least as large. The view's implicit size is the child's.
class ScrollView : public Node {
    Q_OBJECT
    Q_PROPERTY(bool horizontal MEMBER sideways NOTIFY ruleChanged)
    Q_PROPERTY(bool scrollEnabled MEMBER scrolls NOTIFY ruleChanged)
    Q_PROPERTY(bool atStart READ IsAtStart NOTIFY scrolled)
    Q_PROPERTY(bool atEnd READ IsAtEnd NOTIFY scrolled)

public:
    explicit ScrollView(QQuickItem* parent = nullptr);

    /// Raised with the normalized position when the content moves or changes its size.
    Event<QPointF> ValueChanged;

    QQuickItem* Content() override;
    /// The child that scrolls.
    QQuickItem* ScrolledItem() const { return scrolledItem; }
    bool IsHorizontal() const { return sideways; }
    bool ContentOverflows() const { return Travel() > 0; }

    bool IsScrollEnabled() const { return scrolls; }
    void SetScrollEnabled(bool value);

    /// How far the content has been scrolled from its start.
    double Offset() const;
    /// Stays within the content.
    void SetOffset(double value);
    /// From (0, 1) at the top left to (1, 0) at the bottom right.
    QPointF NormalizedPosition() const;
    bool IsAtStart() const { return Offset() <= 0; }
    bool IsAtEnd() const { return Offset() >= Travel(); }
    /// Brings an item of the content to the middle of the view, as far as the content reaches.
    void ScrollTo(const QQuickItem* item);

    /// Sizes the content now rather than at the end of the frame.
    void FitContent();

Q_SIGNALS:
    void ruleChanged();
    void scrolled();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double Travel() const;
    bool ContentKeepsItsLength() const;
    void OnScrolled();

    QQuickFlickable* viewport;
    Ref<QQuickItem> scrolledItem;
    bool sideways = false;
    bool scrolls = true;
};

} // namespace Platform
