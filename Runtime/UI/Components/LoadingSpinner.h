#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::UI {

/// A turning spinner, with a silent variant that only developers see.
class LoadingSpinner : public Behaviour {
    Q_OBJECT

public:
    void Show(bool silent);
    void Hide();

    TEMPLATE_REF(Platform::Node, spinner)
    TEMPLATE_REF(Platform::Node, spinnerSilent)
    TEMPLATE_REF(Platform::Node, backImage)

private:
    void OnUpdate() override;

    bool loadingPromptVisible = false;
};

} // namespace Vorlane::UI
