#pragma once

#include "Platform/Widgets/Label.h"
#include "Runtime/Misc/ComponentReferenceBehaviour.h"

namespace Vorlane::UI {

/// Opens the links of the label that it is on.
class OpenHyperlinks : public ComponentReferenceBehaviour<Label> {
    Q_OBJECT

protected:
    void OnCreated() override;
};

} // namespace Vorlane::UI
