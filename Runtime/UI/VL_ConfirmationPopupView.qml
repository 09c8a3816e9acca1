import QtQuick
import QtQuick.Layouts
import Vorlane

Node {
    anchors.fill: parent

    VL_ConfirmationPopup {
        id: popup
        screenType: "CONFIRMATION"
        popupType: "CENTER"
        panelHeight: 420
        showCloseButton: true
        visibleRoot: frame
        innerParent: frame.innerParent
        blocker: frame.blocker
        panel: frame.panel
        txtTitle: frame.title
        btnClose: frame.closeButton
        vGroup: frame.body
        buttonsPanel: frame.buttonsPanel
        buttonsParent: frame.buttonsParent
        imageAB: picture
        txt: message
        buttonShadow: rule
        buttonTemplate: Component { ConfirmationButtonView {} }
    }

    PopupFrame {
        id: frame
        panelHeight: popup.panelHeight

        VerticalGroup {
            Layout.fillHeight: true
            Layout.preferredHeight: 128
            alignment: Qt.AlignHCenter
            ImageAB { id: picture }
        }
        LocalizedText {
            id: message
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: frame.title.active ? 0 : Theme.marginLarge
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
        Panel { id: rule; active: false; Layout.fillWidth: true; height: 1; color: Theme.outline }
    }
}
