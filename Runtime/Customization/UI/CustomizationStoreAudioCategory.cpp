/*
 * Gives playlists a caption and a lit or unlit picture, and treats switched-off music as a choice
 * of its own.
 */
#include "Runtime/Customization/UI/CustomizationStoreAudioCategory.h"

#include "Runtime/Customization/UI/CustomizationTile.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane::Customization::UI {

void CustomizationStoreAudioItem::Init(const QString& category, const CustomizationProduct& variant,
                                       std::function<void(const QString&)> onOptionSelected)
{
    // The base call sets the names that NameKey reads, so it must come first.
    ACustomizationStoreItem::Init(category, variant, std::move(onOptionSelected));
    Tile().caption->Set(NameKey());
    Tile().caption->SetActive(true);
}

QString CustomizationStoreAudioItem::GetButtonSpriteAlias(bool asSelected) const
{
    // Outside the sndfx category, a marked "jazz" gives "JazzMusicBtn-On", and a marked
    // musicOffVariant gives "NoMusicBtn-On".
    const QString name = optionName == musicOffVariant ? "No" : optionName.left(1).toUpper() + optionName.mid(1);
    const char* kind = categoryName == ToString(VL_Option::sndfx) ? "Sound" : "Music";
    return name + kind + "Btn-" + (asSelected ? "On" : "Off");
}

QString CustomizationStoreAudioCategory::ActiveValue() const
{
    // A missing Music option counts as off.
    const bool musicOn = VorlaneAdapter::TryGetOptionValue<bool>("Music").value_or(false);
    return musicOn ? GetCategory().LoadValue() : musicOffVariant;
}

} // namespace Vorlane::Customization::UI
