#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::Audio {

/// Gives a button a sound of its own in place of the usual click.
class ButtonSFX : public Behaviour {
    Q_OBJECT

public:
    void PlaySFX() const;

    /// The name of the clip; empty for none.
    TEMPLATE_VALUE(QString, buttonSFX)
    /// The button that holds this behaviour, unless the template names another.
    TEMPLATE_REF(Platform::Button, btn)

protected:
    void OnStart() override;
};

} // namespace Vorlane::Audio
