import QtQuick
import Vorlane

// The gem counter, for a light ground.
HorizontalGroup {
    GemsDisplay {
        visibleRoot: row
        btnGoToStore: pill
        txtGems: balance
        imgGems: gem
        txtGemsAnimated: change
        removeAdsShortcut: noAds
    }

    HorizontalGroup {
        id: row
        spacing: 0

        Button {
            id: pill
            width: 88
            height: Theme.touchTarget

            Panel {
                anchors { fill: parent; margins: 2 }
                radius: height / 2
                color: pill.pressed ? Theme.outline : Theme.surfaceSunken
            }
            Picture { id: gem; x: Theme.gapMedium; y: 11; width: 22; height: 22; source: "Currencies/gem" }
            Label {
                id: balance
                anchors { left: gem.right; right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                fontWeight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                wrap: false
                autoSize: true
            }
            Node {
                anchors { top: parent.bottom; topMargin: -Theme.gapMedium; left: balance.left; right: balance.right }
                height: Theme.marginHuge

                Label {
                    id: change
                    anchors.horizontalCenter: parent.horizontalCenter
                    active: false
                    fontWeight: Font.ExtraBold
                    wrap: false
                    VL_ColorTextMesh { colorSetting: "primary" }
                }
            }
        }
        IconButton {
            id: noAds
            icon: "Icons/no-ads"
            iconColor: Theme.textMuted
            color: Theme.surfaceSunken
            accessibleName: name.text

            LocalizedText { id: name; active: false; forScreenReader: true; key: "VL_VCStore_RemoveAds_MrecPopup_Title" }
        }
    }
}
