/*
 * Places a popup's panel on its canvas and runs the owner's actions after a show and a hide.
 * Unless the type is CUSTOM, each change of the panel's height places it again, so a centred panel
 * stays centred while its content grows.
 */
#include "Runtime/UI/ModalWindows/VL_ModalWindowPopup.h"

#include "Platform/Engine/ScreenCanvas.h"
#include "Platform/Engine/TemplateType.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_ModalWindowPopup);

void VL_ModalWindowPopup::SetPanelHeight(double height)
{
    leastPanelHeight = height;
    Q_EMIT panelHeightChanged();
}

void VL_ModalWindowPopup::UpdateView()
{
    if (panel && popupType != VL_ModalWindowPopupType::CUSTOM) {
        connect(panel, &QQuickItem::heightChanged, this, &VL_ModalWindowPopup::PlacePanel);
        PlacePanel();
    }
    if (btnClose)
        btnClose->SetActive(showCloseButton);
}

void VL_ModalWindowPopup::PlacePanel()
{
    const ScreenCanvas* canvas = ScreenCanvas::Around(panel);
    const bool atTop = popupType == VL_ModalWindowPopupType::TOP;
    // A panel of 301 on a canvas of 800 would start at 249.5 and is rounded to 250.
    panel->setY(std::round(atTop ? canvas->SafeTop() + yInDp : (canvas->height() - panel->height()) / 2));
}

void VL_ModalWindowPopup::OnShown()
{
    TryToShowAds();
    if (OnShownAction)
        OnShownAction();
    DisableLayoutsAtEndOfFrame(vGroup);
}

void VL_ModalWindowPopup::OnHidden()
{
    // The slot is emptied before the action runs, so the action can set a new one for the next
    // hide.
    if (const auto action = std::exchange(OnHiddenAction, nullptr))
        action();
}

} // namespace Vorlane::UI

#include "moc_VL_ModalWindowPopup.cpp"
