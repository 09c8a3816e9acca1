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

        VerticalGroup {
            id: card
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: Math.min(parent.width, Theme.contentMaxWidth)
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

                LocalizedText {
                    id: title
                    Layout.fillWidth: true
                    fontFamily: Theme.titleFont
                    fontSize: Theme.sizeTitle
                    fontWeight: Font.Bold
                    wrap: false
                    autoSize: true
                }
                HorizontalGroup { id: headerExtras; alignment: Qt.AlignVCenter }
                CloseButton { id: close }
            }

            VerticalGroup { id: body; Layout.fillHeight: true; spacing: 0 }

            ButtonsPanel { id: buttonsPanel }
        }
    }
}
