import QtQuick
import Vorlane

Popup {
    id: root

    readonly property alias behaviour: prompt

    titleKey: "VL_ReplayGame_Title"
    screenType: "REPLAY_GAME"
    window.destroyOnClose: false
    buttons: [
        SecondaryButton { id: keepPlaying; key: "VL_ReplayGame_KeepPlaying" },
        PrimaryButton { id: restart; key: "VL_Generic_Button_NewGame" }
    ]

    VL_ReplayGamePromptPopup { id: prompt; popup: root.window; btnRestart: restart; btnKeepPlaying: keepPlaying }
    DialogText { key: "VL_ReplayGame_Message" }
}
