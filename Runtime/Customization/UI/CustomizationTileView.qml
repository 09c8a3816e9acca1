import QtQuick
import QtQuick.Layouts
import Vorlane

Button {
    id: root

    readonly property int side: 100

    component PriceTag: HorizontalGroup {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapTiny }
        active: false
        height: 24
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        spacing: Theme.gapTiny
        alignment: Qt.AlignCenter

        Panel { anchors.fill: parent; z: -1; radius: height / 2; color: Theme.text; LayoutElement.ignoreLayout: true }
    }

    implicitWidth: side
    implicitHeight: side + (name.active ? name.height : 0)

    CustomizationTile {
        itemButton: root
        selectedMark: mark
        iconAB: thumbnail
        caption: name
        costArea: price
        gemCost: gemTag
        txtGemCost: gems
        rewardedVideoCost: videoTag
        loadingAnimIcon: die
        loadingAnimCircle: ring
        animRoot: lock
        animLockArc: shackle
    }

    Node {
        id: face
        width: root.side
        height: root.side
        scale: root.pressed ? 0.95 : 1

        Panel {
            id: well
            anchors { fill: parent; margins: 6 }
            color: Theme.surfaceSunken

            Node {
                anchors.centerIn: parent
                width: 32
                height: 32
                Panel { id: ring; anchors.fill: parent; active: false; radius: 16; color: Theme.none; borderWidth: 4; borderColor: Theme.primary; fillMethod: Panel.Radial }
            }
            Picture { id: die; anchors.centerIn: parent; active: false; width: 24; height: 24; source: "Icons/die"; color: Theme.primary }
            ImageAB { id: thumbnail; anchors.fill: parent }
        }
        // Rounds the corners of the thumbnail.
        Panel { anchors.fill: parent; radius: 20; color: Theme.none; borderWidth: 7; borderColor: Theme.surface }

        Node {
            id: price
            anchors { fill: parent; margins: 7 }

            PriceTag {
                id: gemTag
                Picture { width: 16; height: 16; source: "Currencies/gem" }
                Label { id: gems; wrap: false; color: Theme.textOnFill; fontSize: Theme.sizeSmall; fontWeight: Font.Bold }
            }
            PriceTag {
                id: videoTag
                Picture { width: 20; height: 20; source: "Icons/video"; color: Theme.gold }
            }
            Panel {
                id: lock
                anchors.fill: parent
                opacity: 0
                radius: 13
                color: Theme.scrim

                Picture { id: shackle; x: 31; y: 20; width: 24; height: 22; source: "Customization/lock-shackle"; transformOrigin: Item.BottomLeft }
                Picture { x: 26; y: 39; width: 34; height: 26; source: "Customization/lock-body"; color: Theme.gold }
            }
        }

        Panel {
            id: mark
            anchors.fill: parent
            radius: 20
            color: Theme.none
            borderWidth: 4
            borderColor: Theme.primary

            Panel {
                anchors { right: parent.right; top: parent.top }
                width: 26
                height: 26
                radius: 13
                color: Theme.primary
                Picture { anchors.centerIn: parent; width: 16; height: 16; source: "Icons/check" }
            }
        }
    }

    LocalizedText {
        id: name
        anchors { top: face.bottom; left: parent.left; right: parent.right }
        active: false
        height: 22
        wrap: false
        autoSize: true
        color: Theme.textMuted
        fontSize: Theme.sizeSmall
        horizontalAlignment: Text.AlignHCenter
    }
}
