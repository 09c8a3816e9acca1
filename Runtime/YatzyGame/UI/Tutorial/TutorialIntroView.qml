import QtQuick
import QtQuick.Layouts
import Vorlane

TutorialPage {
    readonly property alias playButton: play

    Picture { Layout.preferredHeight: 220; source: "Brand/logo" }
    TutorialTitle { key: "GM_Tutorial_Intro_Title" }
    LocalizedText {
        key: "GM_Tutorial_Intro_Text"
        color: Theme.textOnTableMuted
        fontSize: Theme.sizeHeading
        horizontalAlignment: Text.AlignHCenter
    }
    PrimaryButton {
        id: play
        Layout.topMargin: Theme.marginLarge
        key: "GM_Tutorial_Intro_Play"
        icon: "Icons/play"
        fontSize: Theme.sizeTitle
    }
}
