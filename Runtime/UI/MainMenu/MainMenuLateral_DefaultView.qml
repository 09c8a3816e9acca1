import QtQuick
import QtQuick.Layouts
import Vorlane

Node {
    id: root

    anchors.fill: parent

    MainMenuLateral_Default {
        visibleRoot: frame
        innerParent: panel
        blocker: inputBlocker
        tint: dimming
        btnClose: close
        scrollView: view
        itemsParent: entries
        itemSizeUniformizer: uniformizer
        shadowTop: topShadow
        shadowBottom: bottomShadow
        screenType: "MAIN_MENU"
        showTransitionAnimation: "SwipeLeft"
        showAnimationDuration: 0.35
        hideTransitionAnimation: "SwipeRight"
        hideAnimationDuration: 0.3
        itemTemplate: Component { MainMenuItemView {} }
        separatorTemplate: Component {
            Node {
                id: separator
                implicitHeight: Theme.gapMedium + 1

                Panel {
                    anchors.centerIn: parent
                    // No line is drawn under the last category.
                    active: separator.y + separator.height < entries.implicitHeight - entries.bottomPadding
                    width: parent.width - 2 * Theme.gapMedium
                    height: 1
                    color: Theme.outline
                }
            }
        }
    }
    TextSizeUniformizer { id: uniformizer; singleLineOnly: true }

    Node {
        id: frame
        active: false
        anchors.fill: parent

        Panel { id: dimming; anchors.fill: parent; color: Theme.scrim }
        Blocker { id: inputBlocker; anchors.fill: parent }

        Card {
            id: panel
            anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
            width: Math.min(parent.width - Theme.buttonHeight, 300)
            radius: Theme.radiusLarge
            corners: Panel.LeftCorners
            blocksInput: true

            SafeArea {
                edges: Qt.TopEdge | Qt.BottomEdge | Qt.RightEdge

                HorizontalGroup {
                    id: header
                    width: parent.width
                    height: Theme.topBarHeight
                    leftPadding: Theme.marginLarge
                    rightPadding: Theme.gapMedium

                    LocalizedText {
                        Layout.fillWidth: true
                        objectName: "txtMenuTitle"
                        key: "VL_MainMenu_Title"
                        fontFamily: Theme.titleFont
                        fontSize: Theme.sizeTitle
                        fontWeight: Font.Bold

                        Blocker { id: secret; anchors.fill: parent; EasterEgg { secretArea: secret } }
                    }
                    CloseButton { id: close }
                }
                ScrollView {
                    id: view
                    anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }

                    VerticalGroup { id: entries; padding: Theme.gapMedium; topPadding: Theme.gapTiny; bottomPadding: 0; stretch: true }
                    ScrollShadow { id: topShadow }
                    ScrollShadow { id: bottomShadow; anchors.bottom: parent.bottom; rotation: 180 }
                }
            }
        }
    }
}
