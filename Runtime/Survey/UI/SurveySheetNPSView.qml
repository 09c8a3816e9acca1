import QtQuick
import QtQuick.Layouts
import Vorlane

SurveySheet {
    id: root

    SurveySheetNPS { question: root.question; content: root.content }

    // Two rows of cells that share the width and stay nearly square, so that each score is a comfortable target on a
    // narrow phone too. The gaps lie inside the cells: the cells' width leaves room for one gap only.
    GridGroup {
        Layout.topMargin: Theme.marginLarge
        Layout.leftMargin: -Theme.gapTiny
        Layout.rightMargin: -Theme.gapTiny
        columns: 6
        spacing: 0

        GridLayoutAdaptCellSize { widthHeightRatio: 0.9 }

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
