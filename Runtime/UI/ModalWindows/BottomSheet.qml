import QtQuick
import QtQuick.Layouts
import Vorlane

// A sheet that rises from the bottom. Its children are its content, from top to bottom and without margins; the
// behaviours among them belong to its root.
Node {
    id: root

    default property alias content: body.data
    property alias buttons: buttonsPanel.buttons
    // Stands between the title and the close button.
    property alias headerItems: headerExtras.data
    property alias titleKey: title.key
    property alias sheetType: sheet.bottomSheetType
    property alias screenType: sheet.screenType
    property alias customScreenType: sheet.customScreenType
    property alias showCloseButton: sheet.showCloseButton
    property alias closeOnBlockerClick: sheet.closeOnBlockerClick
    property alias showOnStart: sheet.showOnStart
    property alias dimColor: scrim.color
    readonly property alias window: sheet
    readonly property alias panel: card
    readonly property alias body: body

    anchors.fill: parent

    VL_ModalWindowBottomSheet {
        id: sheet
        visibleRoot: frame
        innerParent: card
        blocker: scrim
        panel: card
        txtTitle: title
        btnClose: close
        innerVGroup: body
        buttonsPanel: buttonsPanel
        buttonsParent: buttonsPanel.rows
        showCloseButton: true
        destroyOnClose: true
        showTransitionAnimation: "SwipeTop"
        showAnimationDuration: 0.35
        hideTransitionAnimation: "SwipeBottom"
        hideAnimationDuration: 0.3
    }

    Node {
        id: frame
        anchors.fill: parent
        active: false

        Blocker { id: scrim; anchors.fill: parent; color: Theme.scrim }
        SafeArea { id: safe; edges: Qt.BottomEdge }
        SafeArea { id: belowTop; edges: Qt.TopEdge }

        VerticalGroup {
            id: card
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: Math.min(parent.width, Theme.contentMaxWidth)
            // A sheet that takes its height from its content stops below the top inset, and its content scrolls.
            height: Math.min(implicitHeight, belowTop.height)
            bottomPadding: buttonsPanel.active ? 0 : frame.height - safe.height
            spacing: 0

            Card {
                anchors.fill: parent
                radius: Theme.radiusLarge
                corners: Panel.TopCorners
                blocksInput: true
                LayoutElement.ignoreLayout: true
            }

            HorizontalGroup {
                Layout.minimumHeight: Theme.topBarHeight + Theme.gapMedium
                leftPadding: Theme.marginLarge
                rightPadding: Theme.gapMedium
                topPadding: Theme.gapTiny
                spacing: Theme.gap
                alignment: Qt.AlignVCenter

                // However long the title, the close button keeps its place.
                LocalizedText {
                    id: title
                    Layout.fillWidth: true
                    fontFamily: Theme.titleFont
                    fontSize: Theme.sizeTitle
                    fontWeight: Font.Bold
                    wrap: false
                    maxLines: 1
                    autoSize: true
                }
                HorizontalGroup { id: headerExtras; alignment: Qt.AlignVCenter }
                CloseButton { id: close }
            }

            // A list of the content that scrolls by itself asks for no height of its own here, so this scrolls only
            // what does not.
            ScrollView {
                id: scroller
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                VerticalGroup { id: body; spacing: 0 }
                ScrollShadow { active: !scroller.atStart }
            }

            ButtonsPanel { id: buttonsPanel }
        }
    }
}
