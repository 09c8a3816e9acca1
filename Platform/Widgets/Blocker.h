#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Widgets/Panel.h"

namespace Platform {

/// Keeps taps and the wheel from what lies below it. Clear until it is given a colour.
class Blocker : public Panel {
    Q_OBJECT

public:
    explicit Blocker(QQuickItem* parent = nullptr);

    Event<> Clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace Platform
