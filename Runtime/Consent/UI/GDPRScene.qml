import QtQuick
import QtQuick.Layouts
import Vorlane

ScaledCanvas {
    id: root

    GDPRScreen {
        bottomSheet: sheet.window
        content: paragraphs
        giveConsentButton: agree
        gdprContent: text
        linkColor: Theme.primaryEdge
    }

    TableBackground {}

    Item {
        y: root.safeTop
        width: parent.width
        height: sheet.panel.y - y

        Picture {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.marginHuge, 300)
            height: parent.height - 2 * Theme.margin
            source: "Brand/logo"
        }
    }

    BottomSheet {
        id: sheet
        objectName: "GDPRBottomSheet"
        sheetType: "CUSTOM"
        screenType: "GDPR"
        titleKey: "VL_Consent_Title"
        showCloseButton: false
        closeOnBlockerClick: false
        showOnStart: true
        dimColor: Theme.none

        VerticalGroup {
            id: paragraphs
            leftPadding: Theme.marginLarge
            rightPadding: Theme.marginLarge

            Label {
                id: text
                Layout.fillWidth: true
                markup: true
                OpenHyperlinks {}
            }
        }

        buttons: PrimaryButton { id: agree; objectName: "GiveConsentButton"; key: "VL_Consent_Agree" }
    }
}
