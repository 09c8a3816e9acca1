#pragma once

#include "Runtime/UI/ModalWindows/VL_ModalWindowBase.h"

namespace Vorlane::UI {

/// A CUSTOM popup is placed by its template.
NAMED_ENUM(VL_ModalWindowPopupType, TOP, CENTER, CUSTOM);

/// A dialog on a card. Popup.qml is the ready-made template.
class VL_ModalWindowPopup : public VL_ModalWindowBase {
    Q_OBJECT
    /// The least height of the panel, which grows with its content.
    Q_PROPERTY(double panelHeight READ PanelHeight WRITE SetPanelHeight NOTIFY panelHeightChanged)

public:
    double PanelHeight() const { return leastPanelHeight; }
    void SetPanelHeight(double height);

    std::function<void()> OnShownAction;
    /// Runs once and is then cleared.
    std::function<void()> OnHiddenAction;

    TEMPLATE_ENUM(VL_ModalWindowPopupType, popupType, TOP)
    /// How far a TOP popup lies below the top of the safe area.
    TEMPLATE_VALUE(int, yInDp, 36)
    TEMPLATE_VALUE(bool, showCloseButton, false)
    TEMPLATE_REF(Platform::Node, panel)
    TEMPLATE_REF(Platform::LayoutGroup, vGroup)

Q_SIGNALS:
    void panelHeightChanged();

protected:
    void SetupChildren() override { UpdateView(); }
    void OnBeforeShow() override { EnableLayouts(vGroup); }
    void OnShown() override;
    void OnHidden() override;

private:
    void UpdateView();
    void PlacePanel();

    double leastPanelHeight = 0;
};

} // namespace Vorlane::UI
