import QtQuick
import QtQuick.Layouts
import Vorlane

// The rules on one card: the aim of the game, and the three things a turn is made of.
TutorialPage {
    id: root

    readonly property alias rollButton: roll

    component Rule: HorizontalGroup {
        id: rule

        default property alias picture: frame.data
        property string name

        spacing: Theme.gapMedium
        alignment: Qt.AlignVCenter

        Panel { id: frame; width: 76; height: 76; radius: Theme.radius; gradient: [Theme.tableTop, Theme.tableBottom]; color: Theme.textOnFill }
        VerticalGroup {
            Layout.fillWidth: true
            spacing: 2
            stretch: true

            LocalizedText {
                key: "GM_Tutorial_Goal_" + rule.name + "_Title"
                color: Theme.primaryEdge
                fontFamily: Theme.titleFont
                fontSize: Theme.sizeHeading
                fontWeight: Font.Bold
            }
            LocalizedText { key: "GM_Tutorial_Goal_" + rule.name + "_Text"; fontSize: Theme.sizeSmall }
        }
    }

    TutorialTitle { Layout.topMargin: Theme.touchTarget; key: "GM_Tutorial_Goal_Title" }
    LocalizedText {
        key: "GM_Tutorial_Goal_Text"
        color: Theme.textOnTableMuted
        horizontalAlignment: Text.AlignHCenter
    }
    VerticalGroup {
        padding: Theme.margin
        spacing: root.compact ? Theme.margin : Theme.marginLarge

        Card { anchors.fill: parent; z: -1; LayoutElement.ignoreLayout: true }
        Rule {
            name: "Roll"

            ImageAB { x: 7; y: 9; width: 34; height: 34; rotation: -14; address: "dice/Dice2" }
            ImageAB { x: 34; y: 33; width: 34; height: 34; rotation: 12; address: "dice/Dice6" }
        }
        Rule {
            name: "Hold"

            Panel {
                anchors.centerIn: parent
                width: 48
                height: 60
                radius: Theme.gapMedium
                color: Theme.secondary
                borderWidth: 2
                borderColor: Theme.textOnTable

                ImageAB { x: 5; y: 5; width: 38; height: 38; address: "dice/Dice5" }
                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 43; width: 13; height: 13; source: "Icons/lock" }
            }
        }
        Rule {
            name: "Score"

            Panel {
                anchors.centerIn: parent
                width: 52
                height: 44
                radius: Theme.gapMedium
                color: Theme.secondarySoft

                Label { anchors.centerIn: parent; wrap: false; text: "15"; fontSize: Theme.sizeTitle; fontWeight: Font.ExtraBold }
            }
        }
    }
    PrimaryButton { id: roll; key: "GM_Generic_Button_Roll"; icon: "Icons/die"; fontSize: Theme.sizeTitle }
}
