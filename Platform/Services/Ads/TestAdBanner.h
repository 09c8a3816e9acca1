#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"

namespace Platform {

/// The local mediation's banner.
class TestAdBanner : public Behaviour {
    Q_OBJECT

public:
    /// An adaptive banner is as wide as the screen; any other has the standard width on the given background.
    static TestAdBanner* Open(bool adaptive, const QColor& background);

    Event<> Clicked;

    TEMPLATE_REF(Platform::Button, btnTestBanner)
    TEMPLATE_REF(Platform::Label, txtBadge)
    TEMPLATE_REF(Platform::Label, txtNote)

protected:
    void OnCreated() override;

private:
    void Relabel();
};

} // namespace Platform
