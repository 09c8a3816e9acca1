import QtQuick
import QtQuick.Layouts
import Vorlane

BottomSheet {
    id: root

    titleKey: "VL_MainMenu_PlayerProfile"
    customScreenType: "PLAYER_PROFILE"
    sheetType: "BIG"

    PlayerProfileScreen {
        modal: root.window
        playerLevelText: bar.levelLabel
        avatarEditButton: avatarButton
        avatarImg: avatar
        avatarPickerPopup: picker.behaviour
        usernameEdit: name
        xpBarAnimator: bar.behaviour
        xpToLvlUpText: remaining
        totalXPText: total
        statisticsPanel: statistics
    }
    AvatarPickerView { id: picker; parent: root; z: 1 }

    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VerticalGroup {
            padding: Theme.marginLarge
            topPadding: 0
            spacing: Theme.margin
            stretch: true

            HorizontalGroup {
                spacing: Theme.margin
                alignment: Qt.AlignVCenter

                Button {
                    id: avatarButton
                    width: 96
                    height: 96
                    accessibleName: picker.frame.title.text

                    ImageAB { id: avatar; anchors.fill: parent; scale: avatarButton.pressed ? 0.95 : 1 }
                    AvatarSticker { source: "Icons/edit" }
                }
                VerticalGroup {
                    Layout.fillWidth: true
                    spacing: Theme.gapTiny
                    stretch: true

                    LocalizedText { id: nameTitle; key: "VL_PlayerProfile_Name"; color: Theme.textMuted; fontSize: Theme.sizeSmall }
                    ThemedInput { id: name; implicitWidth: 120; maxLength: 20; accessibleName: nameTitle.text }
                }
            }

            VerticalGroup {
                padding: Theme.gapMedium
                spacing: Theme.gapTiny
                stretch: true

                Panel { anchors.fill: parent; radius: Theme.radius; color: Theme.text; LayoutElement.ignoreLayout: true }
                XPBarAnimatorView { id: bar; implicitWidth: 200 }
                HorizontalGroup {
                    leftPadding: Theme.gap
                    rightPadding: Theme.gapMedium
                    spacing: Theme.gap

                    Label { id: remaining; Layout.fillWidth: true; markup: true; color: Theme.textOnTable; fontSize: Theme.sizeSmall }
                    Label { id: total; markup: true; fontSize: Theme.sizeSmall; wrap: false }
                }
            }

            LocalizedText {
                key: "VL_MainMenu_Statistics"
                fontFamily: Theme.titleFont
                fontSize: Theme.sizeHeading
                fontWeight: Font.Bold
            }
            VerticalGroup {
                id: entries
                spacing: Theme.gapTiny
                stretch: true

                StatisticsPanel {
                    id: statistics
                    entriesRoot: entries
                    entryTemplate: Component {
                        Panel {
                            implicitHeight: 40
                            radius: Theme.radiusSmall
                            color: Theme.surfaceSunken

                            StatisticEntry { txtName: title; txtValue: value }
                            Label {
                                id: title
                                anchors { fill: parent; leftMargin: Theme.gapMedium; rightMargin: 80 }
                                wrap: false
                                autoSize: true
                            }
                            Label {
                                id: value
                                anchors { fill: parent; leftMargin: parent.width - 80; rightMargin: Theme.gapMedium }
                                fontWeight: Font.Bold
                                horizontalAlignment: Text.AlignRight
                                wrap: false
                                autoSize: true
                            }
                        }
                    }
                }
            }
        }
    }
}
