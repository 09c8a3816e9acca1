import QtQuick
import QtQuick.Layouts
import Vorlane

Popup {
    id: root

    titleKey: "VL_ContinueGame_Title"
    screenType: "CONTINUE_GAME"
    buttons: [
        SecondaryButton { id: startAnew; key: "VL_Generic_Button_NewGame" },
        PrimaryButton { id: resume; key: "VL_Generic_Button_Continue" }
    ]

    VL_ContinueGamePromptPopup {
        popup: root.window
        btnContinue: resume
        btnNewGame: startAnew
        gameModeIcon: icon
        gameModeTitle: mode
        gameModeDescr: description
    }

    ImageAB { id: icon; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gap; width: 72; height: 72 }
    VerticalGroup {
        spacing: Theme.gapTiny

        DialogText { id: mode; color: Theme.text; fontSize: Theme.sizeHeading; fontWeight: Font.Bold }
        DialogText { id: description }
    }
}
