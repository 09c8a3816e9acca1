import QtQuick
import QtQuick.Layouts
import Vorlane

Popup {
    id: root
    screenType: "CCPA"
    showCloseButton: false

    CCPAPopup {
        popup: root.window
        content: text
        btnContinue: proceed
        withdrawConsentButton: withdraw
        linkColor: Theme.primaryEdge
    }

    Label {
        id: text
        Layout.fillWidth: true
        fontSize: Theme.sizeSmall
        markup: true
        OpenHyperlinks {}
    }

    buttons: [
        SecondaryButton { id: withdraw; objectName: "WithdrawConsentButton"; key: "VL_Consent_CCPA_Withdraw_Consent" },
        PrimaryButton { id: proceed; key: "VL_Generic_Button_Continue" }
    ]
}
