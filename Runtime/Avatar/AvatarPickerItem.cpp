/*
 * Sets up one avatar entry and reports clicks on its button to a callback.
 */
#include "Runtime/Avatar/AvatarPickerItem.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Localization/LocalizationController.h"

namespace Vorlane {

TEMPLATE_TYPE(AvatarPickerItem);

void AvatarPickerItem::Init(const ABAddress& avatarAddress, std::function<void(AvatarPickerItem&)> onItemSelected)
{
    // The address must be set first, because avatarName() reads it back: an object named Cat gives
    // "avatar-Cat" and the text key "VL_Avatar_Cat".
    avatar->Set(avatarAddress);
    SetSelected(false);
    button->setObjectName("avatar-" + avatarName());
    button->SetAccessibleName(LocalizationController::GetString(QString("VL_Avatar_" + avatarName())));
    button->Clicked.Subscribe(this, [this, onSelected = std::move(onItemSelected)] { onSelected(*this); });
}

} // namespace Vorlane

#include "moc_AvatarPickerItem.cpp"
