#pragma once

#include "Runtime/AssetBundles/UI/ComponentAB.h"

namespace Vorlane {

/// Gives the particles that it is in their sprites.
class ParticlesTextureSheetAnimationAB : public ComponentAB {
    Q_OBJECT

public:
    /// Each as "bundle/Object". One that cannot be loaded is left out.
    TEMPLATE_VALUE(QStringList, textureSheetSprites)
    TEMPLATE_VALUE(bool, randomStartFrame, false)

    void LoadAssets() override;
};

} // namespace Vorlane
