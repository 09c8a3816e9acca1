#pragma once

#include "Platform/Engine/Node.h"

namespace Platform {

/// A layer that covers the whole screen, with units of its own. Among siblings, such as the root objects, a higher
/// sorting order lies on top.
class ScreenCanvas : public Node {
    Q_OBJECT
    Q_PROPERTY(int sortingOrder READ SortingOrder WRITE SetSortingOrder NOTIFY zChanged)
    /// Makes a canvas that a template declares inside another node a root object, so that it sorts among those.
    Q_PROPERTY(bool standsAlone MEMBER standsAlone)
    Q_PROPERTY(double safeTop READ SafeTop NOTIFY scaleFactorChanged)
    Q_PROPERTY(double safeBottom READ SafeBottom NOTIFY scaleFactorChanged)

public:
    explicit ScreenCanvas(QQuickItem* parent = nullptr);

    /// The nearest canvas at or above `item`, or null.
    static ScreenCanvas* Around(const QQuickItem* item);

    int SortingOrder() const { return static_cast<int>(z()); }
    void SetSortingOrder(int order) { setZ(order); }

    /// Pixels of the simulated screen per unit. A point's worth until it is set; a canvas inside another has that
    /// one's.
    double ScaleFactor() const;
    void SetScaleFactor(double pixelsPerUnit);

    /// The heights of the bands that a notch and the system's bar cover, in units.
    double SafeTop() const;
    double SafeBottom() const;

Q_SIGNALS:
    void scaleFactorChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void componentComplete() override;

private:
    friend class Engine;

    void FitScreen();

    double scaleFactor;
    bool standsAlone = false;
};

} // namespace Platform
