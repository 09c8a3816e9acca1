#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/LayoutController.h"

namespace Platform {

/// A behaviour that sizes its own node.
class Fitter : public Behaviour, public LayoutController {
    Q_OBJECT

public:
    bool IsLayoutEnabled() const override { return IsEnabled(); }
    void SetLayoutEnabled(bool value) override { SetEnabled(value); }
    void RebuildLayout() override;
    void RemoveLayout() override;

protected:
    virtual QSizeF FittedSize() const = 0;

    void OnCreated() override;
    void OnEnabled() override { RebuildLayout(); }
};

/// Keeps its node at the size of the node's content. In a scroll view, content whose fitter is off is as large as the
/// view.
class ContentSizeFitter : public Fitter {
    Q_OBJECT

public:
    TEMPLATE_VALUE(bool, fitWidth, false)
    TEMPLATE_VALUE(bool, fitHeight, true)

protected:
    QSizeF FittedSize() const override;
    void OnDisabled() override;
};

/// Keeps one side of its node in a ratio to the other.
class AspectRatioFitter : public Fitter {
    Q_OBJECT
    /// Width divided by height.
    Q_PROPERTY(double aspectRatio READ AspectRatio WRITE SetAspectRatio)

public:
    TEMPLATE_VALUE(bool, heightControlsWidth, false)

    double AspectRatio() const { return ratio; }
    void SetAspectRatio(double value);

protected:
    QSizeF FittedSize() const override;

private:
    double ratio = 1;
};

} // namespace Platform
