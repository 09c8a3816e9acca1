/*
 * Joins a picture, a button and a selection mark into one entry of the picker.
 */
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"

namespace Vorlane {

/// One avatar on offer.
class AvatarPickerItem : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Node, selectedMark)
    TEMPLATE_REF(ImageAB, avatar)
    TEMPLATE_REF(Button, button)

    void Init(const ABAddress& avatarAddress, std::function<void(AvatarPickerItem&)> onItemSelected);
    void SetSelected(bool selected) { selectedMark->SetActive(selected); }
    // The name is not stored here but read from the picture, so it follows the picture's address.
    const QString& avatarName() const { return avatar->Address().objectName; }
};

} // namespace Vorlane
