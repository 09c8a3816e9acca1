import QtQuick
import QtQuick.Layouts
import Vorlane

Popup {
    id: root

    screenType: "CONTINUE_GAME"
    buttons: [
        PrimaryButton {
            id: startAnew
            key: "VL_Generic_Button_NewGame"
            // Beside Continue it is the quieter choice.
            color: resume.active ? Theme.primarySoft : Theme.primary
            textColor: resume.active ? Theme.primaryEdge : Theme.textOnFill
            depth: resume.active ? 0 : Theme.buttonEdge
        },
        PrimaryButton { id: resume; key: "VL_Generic_Button_Continue" }
    ]

    VL_ContinueGamePromptPopupWithRules {
        popup: root.window
        btnContinue: resume
        btnNewGame: startAnew
        img: icon
        rulesText: rules
        promptText: prompt
    }

    ImageAB { id: icon; Layout.alignment: Qt.AlignHCenter; width: 72; height: 72 }
    DialogText { id: rules }
    DialogText { id: prompt; key: "VL_ContinueGame_Question" }
}
