import QtQuick
import QtQuick.Layouts
import Vorlane

BottomSheet {
    id: root

    titleKey: "VL_Survey_Title"
    screenType: "SURVEY"
    sheetType: "CUSTOM"
    panel.height: 496
    headerItems: Label { id: tracker; objectName: "FormTracker"; color: Theme.textMuted; fontWeight: Font.Bold; wrap: false }
    buttons: HorizontalGroup {
        spacing: Theme.gapMedium

        SecondaryButton { id: previous; objectName: "PreviousButton"; Layout.preferredWidth: 120; key: "VL_Survey_Previous" }
        PrimaryButton { id: next; objectName: "NextButton"; Layout.fillWidth: true }
    }

    Survey {
        bottomSheet: root.window
        sheetView: pages
        formTracker: tracker
        nextButton: next
        previousButton: previous
        npsSheetTemplate: Component { SurveySheetNPSView { Layout.preferredWidth: frame.width } }
        choiceSheetTemplate: Component { SurveySheetDynamicView { Layout.preferredWidth: frame.width } }
        rangeSheetTemplate: Component { SurveySheetRangeView { Layout.preferredWidth: frame.width } }
        feedbackSheetTemplate: Component { SurveySheetFeedbackView { Layout.preferredWidth: frame.width } }
    }

    Node {
        id: frame
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true

        HorizontalGroup { id: pages; height: frame.height; spacing: 0; stretch: true }
    }
}
