import QtQuick
import QtQuick.Layouts
import Vorlane

// The total of the filled sheet, and the choice of going on to the guided game.
Node {
    id: root

    readonly property alias score: total
    readonly property alias confetti: particles
    readonly property alias continueButton: goOn
    readonly property alias quitButton: quit

    anchors.fill: parent

    Particles { id: particles; x: root.width / 2; y: root.height * 0.3; spread: 120; speed: 900; lifetime: 3 }
    TutorialPage {
        VerticalGroup {
            padding: Theme.marginLarge
            bottomPadding: Theme.gapMedium
            spacing: Theme.gapMedium
            stretch: true

            Card { anchors.fill: parent; z: -1; radius: Theme.radiusLarge; LayoutElement.ignoreLayout: true }
            Picture { Layout.preferredHeight: 64; source: "Icons/trophy"; color: Theme.goldEdge }
            TutorialTitle { key: "GM_Tutorial_Score_Title"; color: Theme.text; fontSize: Theme.sizeTitle }
            Label {
                id: total
                color: Theme.primary
                fontFamily: Theme.titleFont
                fontSize: Theme.sizeHero
                fontWeight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
            }
            LocalizedText {
                key: "GM_Tutorial_Score_Bonus"
                color: Theme.textMuted
                fontSize: Theme.sizeSmall
                horizontalAlignment: Text.AlignHCenter
            }
            LocalizedText { key: "GM_Tutorial_Score_Text"; horizontalAlignment: Text.AlignHCenter }
            PrimaryButton { id: goOn; Layout.topMargin: Theme.gap; key: "GM_Tutorial_Score_Continue" }
            TextButton { id: quit; key: "GM_Tutorial_Score_Quit" }
        }
    }
}
