#pragma once

#include "Runtime/Customization/UI/ACustomizationStoreCategory.h"

namespace Vorlane::Customization::UI {

/// A playlist, with its name under a picture that lights up while it is marked.
class CustomizationStoreAudioItem final : public ACustomizationStoreItem {
public:
    void Init(const QString& category, const CustomizationProduct& variant,
              std::function<void(const QString&)> onOptionSelected) override;

private:
    QString GetButtonSpriteAlias(bool asSelected) const override;
};

/// The row of playlists. While the music is switched off, "Off" is the one in use, whichever is stored.
class CustomizationStoreAudioCategory final : public ACustomizationStoreCategory<CustomizationStoreAudioItem> {
private:
    QString ActiveValue() const override;
};

} // namespace Vorlane::Customization::UI
