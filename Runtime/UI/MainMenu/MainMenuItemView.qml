import QtQuick
import QtQuick.Layouts
import Vorlane

Button {
    id: root

    implicitHeight: 46
    image: face

    MainMenuItem { txt: title; icon: picture; btn: root; notificationIcon: stamp }

    Panel { id: face; anchors.fill: parent; radius: Theme.gapMedium }
    HorizontalGroup {
        anchors.fill: parent
        leftPadding: Theme.gapMedium
        rightPadding: Theme.gapMedium
        spacing: Theme.margin

        ImageAB { id: picture; width: Theme.iconSize; height: Theme.iconSize }
        LocalizedText { id: title; Layout.fillWidth: true; fontWeight: Font.DemiBold; wrap: false; autoSize: true }
        NotificationStamp { id: stamp }
    }
}
