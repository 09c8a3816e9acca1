#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::UI {

/// The older consent question, with a yes and a no.
class GDPRPrompt : public Behaviour {
    Q_OBJECT

public:
    void Prompt(const QString& text, std::function<void(bool)> callback);
    void OnAccept();
    void OnDecline();
    void HidePrompt();

    TEMPLATE_REF(Platform::Label, gdprText)

private:
    void Answer(bool accepted);

    std::function<void(bool)> GDPRResult;
};

} // namespace Vorlane::UI
