/*
 * Fills the root node with an item for each valid avatar address and keeps one of them marked.
 * Init and clicks meet in OnAvatarSelected, which saves the pick and moves the mark.
 */
#include "Runtime/Avatar/AvatarPicker.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Avatar/AvatarPickerItem.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"

namespace Vorlane {

TEMPLATE_TYPE(AvatarPicker);

void AvatarPicker::Init()
{
    for (const ABAddress& address : PlayerProfileController::Avatars()) {
        if (address.IsInvalid())
            continue;
        auto* item = Instantiate<AvatarPickerItem>(avatarPickerItemTemplate, root);
        item->Init(address, std::bind_front(&AvatarPicker::OnAvatarSelected, this));
        if (address.objectName == PlayerProfileController::AvatarName())
            OnAvatarSelected(*item);
    }
}

void AvatarPicker::OnAvatarSelected(AvatarPickerItem& item)
{
    PlayerProfileController::SetAvatar(item.avatarName());
    // The old mark goes before the new one is set, so picking the same item twice leaves it
    // selected.
    if (activeAvatarItem)
        activeAvatarItem->SetSelected(false);
    activeAvatarItem = &item;
    item.SetSelected(true);
}

} // namespace Vorlane

#include "moc_AvatarPicker.cpp"
