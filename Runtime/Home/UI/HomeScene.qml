import QtQuick
import QtQuick.Layouts
import Vorlane

ScaledCanvas {
    id: root

    readonly property real sideMargin: Math.max(Theme.marginLarge, (width - 400) / 2)
    // A short screen needs the room: there the logo's block begins behind the top bar. On a shorter one it scrolls.
    readonly property real barOverlap: safe.height >= 640 && safe.height < 680 ? Theme.marginHuge : 0

    HomeScreenController {
        background: table
        scrollView: view
        contentParent: content
        logoRootObject: logo
        buttonsParent: modes
        secondaryButtonsParent: shortcuts
        secondaryButtonsRootObject: shortcuts
        buttonsSizeUniformizer: modeTitles
        secondaryButtonsSizeUniformizer: shortcutTitles
        scrollingArrowIndication: hint
        scrollingArrowIndicationImage: arrow
    }
    TextSizeUniformizer { id: modeTitles }
    TextSizeUniformizer { id: shortcutTitles; singleLineOnly: true }

    // The plain table, where there is no picture of one, takes the colour that the table is given.
    Panel { anchors.fill: parent; active: !table.hasSprite; color: table.color; gradient: [Theme.tableTop] }
    TableBackground { id: table; address: "" }

    // The top bar and the system's bars lie on a veil of the table, which runs on under a notch and the home
    // indicator.
    Panel {
        color: Theme.tableWell

        SafeAreaFill { canvas: root; fixScaleFactor: root.scaler; target: topBarPlace }
    }
    Panel {
        color: Theme.tableWell

        VL_SizeDeltaRespectSafeArea { fixScaleFactor: root.scaler; alignment: "Bottom" }
    }

    SafeArea {
        id: safe

        Node { id: topBarPlace; width: parent.width; height: Theme.topBarHeight }
        VerticalGroup {
            anchors.fill: parent
            topPadding: Theme.topBarHeight - root.barOverlap
            bottomPadding: hint.active ? hint.height : 0
            stretch: true

            ScrollView {
                id: view
                Layout.fillHeight: true

                VerticalGroup {
                    id: content
                    alignment: Qt.AlignVCenter
                    stretch: true

                    Node {
                        id: logo

                        Picture {
                            anchors { fill: parent; topMargin: 0.75 * root.barOverlap; bottomMargin: Theme.gapTiny }
                            source: "Brand/logo"
                        }
                    }
                    VerticalGroup { id: modes; leftPadding: root.sideMargin; rightPadding: root.sideMargin; stretch: true }
                }
            }
            HorizontalGroup {
                id: shortcuts
                Layout.preferredHeight: 96
                bottomPadding: Theme.gapMedium
                leftPadding: root.sideMargin - Theme.gapMedium
                rightPadding: root.sideMargin - Theme.gapMedium
                equalSizes: true
            }
        }

        Node {
            id: hint
            objectName: "scrollHint"
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
            height: Theme.marginHuge
            active: false

            Picture { id: arrow; anchors.centerIn: parent; source: "Icons/chevron-down"; color: Theme.textOnTable }
        }
    }
}
