import QtQuick
import QtQuick.Layouts
import Vorlane

SurveySheet {
    id: root

    SurveySheetNPS { question: root.question; content: root.content }

    // Two rows, so that each score is a comfortable target on a narrow phone too.
    GridGroup {
        Layout.topMargin: Theme.marginLarge
        columns: 6
        spacing: Theme.gap

        SurveyNPSToggleView { score: "0" }
        SurveyNPSToggleView { score: "1" }
        SurveyNPSToggleView { score: "2" }
        SurveyNPSToggleView { score: "3" }
        SurveyNPSToggleView { score: "4" }
        SurveyNPSToggleView { score: "5" }
        SurveyNPSToggleView { score: "6" }
        SurveyNPSToggleView { score: "7" }
        SurveyNPSToggleView { score: "8" }
        SurveyNPSToggleView { score: "9" }
        SurveyNPSToggleView { score: "10" }
    }
    HorizontalGroup {
        equalSizes: true

        LocalizedText { key: "VL_Survey_NPS_LessLikely"; color: Theme.textMuted; fontSize: Theme.sizeSmall }
        LocalizedText {
            key: "VL_Survey_NPS_MostLikely"
            color: Theme.textMuted
            fontSize: Theme.sizeSmall
            horizontalAlignment: Text.AlignRight
        }
    }
}
