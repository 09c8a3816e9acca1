import QtQuick
import QtQuick.Layouts
import Vorlane

// The look of a popup, for a window behaviour to drive. Most dialogs use Popup, which brings its own.
Node {
    id: root

    default property alias content: body.data
    property alias buttons: buttonsPanel.buttons
    property alias titleKey: title.key
    // The least height of the card, which grows with its content.
    property real panelHeight: 0
    property real panelWidth: 344
    // The most lines that the title takes.
    property int titleLines: 3

    readonly property alias blocker: scrim
    readonly property alias innerParent: moving
    readonly property alias panel: card
    readonly property alias title: title
    readonly property alias closeButton: close
    readonly property alias body: body
    readonly property alias buttonsPanel: buttonsPanel
    readonly property alias buttonsParent: buttonsPanel.rows

    anchors.fill: parent
    active: false

    Blocker { id: scrim; anchors.fill: parent; color: Theme.scrim }

    Node {
        id: moving
        anchors.fill: parent

        VerticalGroup {
            id: card
            x: Math.round((parent.width - width) / 2)
            width: Math.min(parent.width - 2 * Theme.margin, root.panelWidth)
            height: Math.min(Math.max(root.panelHeight, implicitHeight), parent.height - 2 * Theme.margin)
            topPadding: Theme.marginLarge
            spacing: 0

            Card { anchors.fill: parent; radius: Theme.radiusLarge; blocksInput: true; LayoutElement.ignoreLayout: true }

            // However long the title, the content and the answers keep their room below it.
            LocalizedText {
                id: title
                active: text !== ""
                Layout.fillWidth: true
                Layout.leftMargin: Theme.touchTarget + Theme.gapMedium
                Layout.rightMargin: Theme.touchTarget + Theme.gapMedium
                Layout.bottomMargin: Theme.gapMedium
                fontFamily: Theme.titleFont
                fontSize: Theme.sizeTitle
                fontWeight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                maxLines: root.titleLines
                autoSize: true
            }

            // The content scrolls when the screen has no room for all of it.
            ScrollView {
                id: scroller
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                VerticalGroup {
                    id: body
                    leftPadding: Theme.marginLarge
                    rightPadding: Theme.marginLarge
                    bottomPadding: buttonsPanel.active ? Theme.gap : Theme.marginLarge
                    spacing: Theme.gapMedium
                }
                ScrollShadow { active: !scroller.atStart }
                ScrollShadow { active: !scroller.atEnd; anchors.bottom: parent.bottom; rotation: 180 }
            }

            ButtonsPanel { id: buttonsPanel }

            CloseButton {
                id: close
                anchors { top: parent.top; right: parent.right; margins: Theme.gap }
                LayoutElement.ignoreLayout: true
            }
        }
    }
}
