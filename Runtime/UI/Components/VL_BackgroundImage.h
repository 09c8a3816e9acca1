#pragma once

#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/Misc/ComponentReferenceBehaviour.h"

namespace Vorlane::UI {

/// Makes the `ImageAB` that it is on follow the player's choice of background.
class VL_BackgroundImage : public ComponentReferenceBehaviour<ImageAB> {
    Q_OBJECT

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnGameOptionModified(const QString& optionName);
};

} // namespace Vorlane::UI
