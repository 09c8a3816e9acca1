import QtQuick
import Vorlane

Popup {
    id: root
    titleKey: "VL_BadRate_Title"
    screenType: "BAD_RATE_FEEDBACK"

    VL_UserFeedback {
        popup: root.window
        reasons: ["Bugs", "Rules", "Design", "Customization", "Missing_Features", "Speed_Performance", "Memory_Battery"]
        feedbackTemplate: Component { VL_FeedbackCheckboxView {} }
        reasonsParent: list
        btnSubmit: submit
    }

    DialogText { key: "VL_BadRate_Message" }
    VerticalGroup { id: list; spacing: 0; stretch: true }

    buttons: PrimaryButton { id: submit; key: "VL_RateApp_Submit" }
}
