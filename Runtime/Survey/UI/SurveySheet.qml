import QtQuick
import QtQuick.Layouts
import Vorlane

// A page of a survey. Its children stand below the question, and scroll when they do not fit.
Node {
    default property alias answers: rows.data
    readonly property alias question: question
    readonly property alias content: fitting

    data: ScrollView {
        anchors.fill: parent

        VerticalGroup {
            id: rows
            leftPadding: Theme.marginLarge
            rightPadding: Theme.marginLarge
            spacing: Theme.gap
            stretch: true

            ContentSizeFitter {}
            AutoSizedScrollViewContent { id: fitting }

            LocalizedText {
                id: question
                Layout.bottomMargin: Theme.gap
                fontSize: Theme.sizeHeading
                fontWeight: Font.Bold
            }
        }
    }
}
