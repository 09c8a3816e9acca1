import QtQuick
import Vorlane

Button {
    id: root

    implicitWidth: 64
    implicitHeight: 76

    VL_HomeSecondaryButton { titleTxt: title; icon: picture; border: disc }

    Node {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 52
        height: 52

        Panel { id: disc; anchors.fill: parent; radius: height / 2; opacity: root.pressed ? 0.32 : 0.16 }
        ImageAB { id: picture; anchors.centerIn: parent; width: 26; height: 26 }
    }
    LocalizedText {
        id: title
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        color: Theme.textOnTable
        fontSize: Theme.sizeCaption
        fontWeight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrap: false
        autoSize: true
    }
}
