import QtQuick
import QtQuick.Layouts
import Vorlane

SurveySheet {
    id: root

    SurveySheetRange { question: root.question; content: root.content }

    HorizontalGroup {
        Layout.topMargin: Theme.marginHuge
        spacing: Theme.gapTiny
        equalSizes: true

        SurveyRangeAnswer { accessibleName: "1/5"; face: "Survey/grade-0"; tint: Theme.danger }
        SurveyRangeAnswer { accessibleName: "2/5"; face: "Survey/grade-1"; tint: Qt.tint(Theme.danger, Qt.alpha(Theme.goldEdge, 0.5)) }
        SurveyRangeAnswer { accessibleName: "3/5"; face: "Survey/grade-2"; tint: Theme.goldEdge }
        SurveyRangeAnswer { accessibleName: "4/5"; face: "Survey/grade-3"; tint: Qt.tint(Theme.success, Qt.alpha(Theme.goldEdge, 0.4)) }
        SurveyRangeAnswer { accessibleName: "5/5"; face: "Survey/grade-4"; tint: Theme.success }
    }
}
