import QtQuick
import Vorlane

SurveySheet {
    id: root

    SurveySheetDynamic {
        question: root.question
        content: root.content
        answerTemplate: Component { SurveyDynamicAnswer {} }
    }
}
