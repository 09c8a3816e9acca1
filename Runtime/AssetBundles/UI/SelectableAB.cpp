/*
 * Loads the sprites for a button's picture and its states, keeping the current one where a load
 * fails.
 */
#include "Runtime/AssetBundles/UI/SelectableAB.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Picture.h"

namespace Vorlane {

TEMPLATE_TYPE(SelectableAB);

Button* SelectableAB::reference() const
{
    return node()->GetComponent<Button>();
}

void SelectableAB::LoadAssets()
{
    Button* button = reference();
    auto* image = button ? qobject_cast<Picture*>(button->Image()) : nullptr;
    if (!image)
        throw std::logic_error("A SelectableAB belongs in a button whose image is a picture");

    image->SetSprite(Load<Sprite>(spriteNormal).value_or(image->GetSprite()));
    Button::StateSprites states = button->GetStateSprites();
    states.disabled = LoadOr(spriteDisabled, states.disabled);
    states.highlighted = LoadOr(spriteHighlighted, states.highlighted);
    states.pressed = LoadOr(spritePressed, states.pressed);
    // The selected state has no address of its own. It copies the normal sprite from the image, so
    // the image must be set before this.
    states.selected = image->GetSprite();
    button->SetStateSprites(states);
}

// An invalid address skips the load altogether, and a load that fails falls back to the same
// current sprite.
Sprite SelectableAB::LoadOr(AssetBundleAsset& asset, const Sprite& current)
{
    return asset.IsInvalid() ? current : Load<Sprite>(asset).value_or(current);
}

} // namespace Vorlane

#include "moc_SelectableAB.cpp"
