import QtQuick
import QtQuick.Layouts
import Vorlane

SurveySheet {
    id: root

    SurveySheetFeedback { question: root.question; content: root.content; feedbackInput: feedback; emailInput: email }

    ThemedInput {
        id: feedback
        multiLine: true
        maxLength: 500
        placeholder: feedbackHint.text

        LocalizedText { id: feedbackHint; active: false; forScreenReader: true; key: "VL_Survey_Feedback_Placeholder" }
    }
    LocalizedText { Layout.topMargin: Theme.gap; key: "VL_Survey_Question_Email"; fontWeight: Font.Bold }
    ThemedInput {
        id: email
        maxLength: 254
        placeholder: emailHint.text

        LocalizedText { id: emailHint; active: false; forScreenReader: true; key: "VL_Survey_Email_Placeholder" }
    }
}
