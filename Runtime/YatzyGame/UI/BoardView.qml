import QtQuick
import QtQuick.Layouts
import Vorlane

// What every board has, the scripted tutorial's too: totals, score sheet, hint line, dice and the main buttons.
// Children of it lie on the board, under the flying dice.
Node {
    id: root

    default property alias content: table.data
    readonly property alias canvas: table
    readonly property alias playersPoints: totals.behaviour
    readonly property alias combinationManager: sheet.behaviour
    readonly property alias hintController: hints
    readonly property alias hand: dice.behaviour
    readonly property alias buttons: mainButtons
    // The places of the parts, for what a board lays beside or over them.
    readonly property alias totalsArea: totals
    readonly property alias sheetArea: sheet
    readonly property alias diceArea: gamePanel
    // A tutorial's board has neither the top bar nor a banner around it, and always leaves room for the hint panel.
    property bool teaches: false
    // Room to leave to the right of the buttons.
    property real sideButtonRoom: 0
    // Room to leave on either side of the totals, for the buttons that share their row.
    property real totalsButtonRoom: 0

    anchors.fill: parent

    SFXController {}
    YatzyHintController {
        id: hints
        gamePanelFlexibleSpace: freeSpace
        panelRoot: hintPanel
        panelTxtHint: hintPanel.text
        bannerRoot: hintBanner
        bannerTxtHint: hintBanner.text
    }

    SafeArea {
        Node {
            id: table

            // The sheet gives up room for the hint panel only while its rows stay comfortable to tap.
            readonly property real sheetRoom: gamePanel.y - sheet.y
            readonly property real hintRoom: 68
            readonly property real comfortableSheet: root.teaches ? 0 : 360
            readonly property real tallestSheet: root.teaches ? 516 : 460

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.topMargin: root.teaches ? Theme.gap : Theme.topBarHeight
            anchors.bottomMargin: root.teaches ? Theme.gapMedium : Theme.bannerHeight + Theme.gap
            width: Math.min(parent.width - 2 * Theme.gapMedium, Theme.contentMaxWidth)

            YTZ_PlayersPointsView { id: totals; width: table.width; height: Theme.touchTarget }
            YatzyCombinationsView {
                id: sheet
                anchors.top: totals.bottom
                anchors.topMargin: Theme.gapTiny
                width: table.width
                height: table.sheetRoom - table.hintRoom < table.comfortableSheet
                        ? table.sheetRoom : Math.min(table.sheetRoom - table.hintRoom, table.tallestSheet)
            }
            Node { id: freeSpace; anchors.top: sheet.bottom; anchors.bottom: gamePanel.top }
            VerticalGroup {
                id: gamePanel
                anchors.bottom: parent.bottom
                width: table.width

                YatzyPlayerView { id: dice; flightLayer: effects }
                MainButtonsView { id: mainButtons; Layout.fillWidth: true; Layout.rightMargin: root.sideButtonRoom }
            }
            HintBubble {
                id: hintPanel
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gapMedium // clears the arrows over the dice, where their bounce starts
                width: table.width
                // The height between the sheet and the panel's foot, which a long text shrinks to fit.
                property real room: Infinity

                height: Math.min(Math.max(Theme.touchTarget, text.implicitHeight + Theme.gap), room)
                text.height: height - Theme.gapTiny
                text.autoSize: true
                text.minFontSize: Theme.sizeCaption
                text.fontSize: root.teaches && freeSpace.height > 1.5 * table.hintRoom ? Theme.sizeBody : Theme.sizeSmall

                HintPanelPosition { gamePanel: gamePanel; gamePanelFlexibleSpace: freeSpace }
            }
            // Without room for the panel, the hint takes the place of the totals for a moment, between the buttons
            // beside them, and keeps to the band between the top bar and the sheet.
            HintBubble {
                id: hintBanner
                anchors { verticalCenter: totals.verticalCenter; horizontalCenter: totals.horizontalCenter }
                z: 1
                width: table.width - 2 * root.totalsButtonRoom
                height: totals.height + Theme.gap
                text.height: height - Theme.gapTiny
                text.autoSize: true
                text.minFontSize: Theme.sizeCaption

                Blocker { anchors.fill: parent; color: Theme.none }
            }
        }
    }
    YTZ_AnimEffectsCanvasView { id: effects; anchors.fill: parent }
}
