#pragma once

#include "Platform/Widgets/LayoutGroup.h"

namespace Platform {

/// Places its children one after the other.
///
/// Spare room goes to the children that fill: in the ratio of their preferred sizes when all of them state one, else in
/// equal shares. When room is short they shrink.
class LinearGroup : public LayoutGroup {
    Q_OBJECT
    /// Children fill the group across, unless they ask for an alignment there.
    Q_PROPERTY(bool stretch MEMBER stretch NOTIFY arrangementChanged)
    /// Children share the group's length equally.
    Q_PROPERTY(bool equalSizes MEMBER equalSizes NOTIFY arrangementChanged)

public:
    Qt::Orientation Direction() const { return direction; }

protected:
    LinearGroup(Qt::Orientation along, QQuickItem* parent);

    double Measure(Qt::Orientation axis, Requests requests) const override;
    std::vector<Slot> Arrange(Qt::Orientation axis, Requests requests, double room) const override;
    void CompleteRequest(Qt::Orientation axis, const QQuickItem* child, SizeRequest& request) const override;

private:
    double Gaps(Requests requests) const;
    std::vector<Slot> ArrangeAlong(Requests requests, double room) const;
    Slot ArrangeAcross(Qt::Orientation axis, const SizeRequest& request, double room) const;

    Qt::Orientation direction;
    bool stretch = false;
    bool equalSizes = false;
};

} // namespace Platform
