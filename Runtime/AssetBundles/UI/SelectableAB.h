#pragma once

#include "Runtime/AssetBundles/UI/ComponentAB.h"

namespace Platform {
class Button;
}

namespace Vorlane {

/// Gives the button that it is in its pictures. A state without an address keeps the picture it has.
class SelectableAB : public ComponentAB {
    Q_OBJECT

public:
    TEMPLATE_ASSET(spriteNormal)
    TEMPLATE_ASSET(spritePressed)
    TEMPLATE_ASSET(spriteDisabled)
    TEMPLATE_ASSET(spriteHighlighted)

    Button* reference() const;
    void LoadAssets() override;

private:
    Sprite LoadOr(AssetBundleAsset& asset, const Sprite& current);
};

} // namespace Vorlane
