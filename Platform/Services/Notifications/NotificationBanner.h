#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"

namespace Platform {

struct SystemNotification;

/// What stands in for the system's notification: a card below the top bar, which leaves after a few seconds.
class NotificationBanner : public Behaviour {
    Q_OBJECT

public:
    static NotificationBanner* Show(const SystemNotification& notification);
    void Close() { Destroy(node()); }

    Event<> Tapped;

private:
    TEMPLATE_REF(Button, btnNotification)
    TEMPLATE_REF(Button, btnDismissNotification)
    TEMPLATE_REF(Label, txtNotificationTitle)
    TEMPLATE_REF(Label, txtNotificationText)
    TEMPLATE_REF(Graphic, accent)

    void Present(const SystemNotification& notification);
    Task<> ComeAndGo();
};

} // namespace Platform
