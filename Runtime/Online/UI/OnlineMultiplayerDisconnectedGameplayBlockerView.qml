import QtQuick
import Vorlane

Node {
    anchors.fill: parent

    VL_ModalWindowPopup {
        id: window
        visibleRoot: cover
        innerParent: notice
        popupType: "CUSTOM"
        customScreenType: "MULTIPLAYER_RECONNECTING"
        destroyOnClose: true
    }
    OnlineMultiplayerDisconnectedGameplayBlocker { popup: window; btnLeaveGame: leave }

    Blocker {
        id: cover
        anchors.fill: parent
        color: Theme.scrim
        active: false

        Card {
            anchors.centerIn: parent
            width: 280
            height: content.implicitHeight
            radius: Theme.radiusLarge

            VerticalGroup {
                id: content
                anchors.fill: parent
                padding: Theme.marginLarge
                spacing: Theme.marginLarge
                stretch: true

                VerticalGroup {
                    id: notice
                    spacing: Theme.gapMedium
                    stretch: true

                    Picture { height: 48; source: "Icons/wifi-off"; color: Theme.primary }
                    LocalizedText {
                        key: "VL_OnlineMultiplayer_Reconnecting"
                        horizontalAlignment: Text.AlignHCenter
                        fontFamily: Theme.titleFont
                        fontSize: Theme.sizeHeading
                        fontWeight: Font.Bold
                    }
                }
                SecondaryButton { id: leave; key: "VL_OnlineMultiplayer_LeaveGame" }
            }
        }
    }
}
