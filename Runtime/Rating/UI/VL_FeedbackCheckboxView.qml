import QtQuick
import QtQuick.Layouts
import Vorlane

// The whole row is the toggle.
Toggle {
    id: root

    implicitHeight: Theme.touchTarget

    VL_FeedbackCheckbox { toggle: root; txtTitle: title }

    HorizontalGroup {
        anchors.fill: parent

        CheckBox { enabled: false; isOn: root.isOn }
        LocalizedText { id: title; Layout.fillWidth: true; fontWeight: Font.DemiBold; maxLines: 2; autoSize: true }
    }
}
