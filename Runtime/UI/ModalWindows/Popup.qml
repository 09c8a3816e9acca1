import QtQuick
import Vorlane

// A centred popup. Its children are its content, from top to bottom; the behaviours among them belong to its root.
Node {
    default property alias content: frame.content
    property alias buttons: frame.buttons
    property alias titleKey: frame.titleKey
    property alias screenType: popup.screenType
    property alias customScreenType: popup.customScreenType
    property alias showCloseButton: popup.showCloseButton
    property alias closeOnBlockerClick: popup.closeOnBlockerClick
    readonly property alias window: popup
    readonly property alias frame: frame

    anchors.fill: parent

    VL_ModalWindowPopup {
        id: popup
        visibleRoot: frame
        innerParent: frame.innerParent
        blocker: frame.blocker
        panel: frame.panel
        txtTitle: frame.title
        btnClose: frame.closeButton
        vGroup: frame.body
        buttonsPanel: frame.buttonsPanel
        buttonsParent: frame.buttonsParent
        popupType: "CENTER"
        showCloseButton: true
        destroyOnClose: true
    }

    PopupFrame { id: frame; panelHeight: popup.panelHeight }
}
