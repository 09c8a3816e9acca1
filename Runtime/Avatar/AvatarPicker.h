#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/UI/VL_AbstractShowable.h"

namespace Vorlane {

class AvatarPickerItem;

/// The popup in which the player picks an avatar. A pick is saved at once and leaves the popup open.
class AvatarPicker : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::UI::VL_AbstractShowable, popup)
    TEMPLATE_REF(QQmlComponent, avatarPickerItemTemplate)
    TEMPLATE_REF(Node, root)

    void Init();
    void Show() { popup->Show(); }

private:
    void OnAvatarSelected(AvatarPickerItem& item);

    AvatarPickerItem* activeAvatarItem = nullptr;
};

} // namespace Vorlane
