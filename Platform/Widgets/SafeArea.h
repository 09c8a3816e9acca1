#pragma once

#include "Platform/Engine/Node.h"

namespace Platform {

/// Covers its parent, less the bands of the screen that a notch or the system's bars hide. The parent is taken to
/// reach the screen's edges that are named in `edges`.
class SafeArea : public Node {
    Q_OBJECT
    Q_PROPERTY(Qt::Edges edges MEMBER avoided NOTIFY ruleChanged)
    /// Switched off, it covers all of its parent.
    Q_PROPERTY(bool fitting MEMBER isFitting NOTIFY ruleChanged)

public:
    explicit SafeArea(QQuickItem* parent = nullptr);

    bool IsFitting() const { return isFitting; }
    void SetFitting(bool value);

Q_SIGNALS:
    void ruleChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void componentComplete() override;

private:
    void Fit();

    Qt::Edges avoided = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
    bool isFitting = true;
};

} // namespace Platform
