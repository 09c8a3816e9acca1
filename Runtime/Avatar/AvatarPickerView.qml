import QtQuick
import Vorlane

Popup {
    id: dialog

    readonly property alias behaviour: picker

    titleKey: "VL_PlayerProfile_ChooseAvatar"
    customScreenType: "AVATAR_PICKER"
    window.destroyOnClose: false
    frame.closeButton.objectName: "btnCloseAvatars"

    AvatarPicker {
        id: picker
        popup: dialog.window
        root: grid
        avatarPickerItemTemplate: Component {
            Button {
                id: tile

                AvatarPickerItem { selectedMark: mark; avatar: picture; button: tile }
                ImageAB { id: picture; anchors { fill: parent; margins: Theme.gap - 2 } scale: tile.pressed ? 0.92 : 1 }
                Panel {
                    id: mark
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height)
                    height: width
                    radius: width / 2
                    color: Theme.none
                    borderWidth: 3
                    borderColor: Theme.primary

                    AvatarSticker { source: "Icons/check" }
                }
            }
        }
    }
    GridGroup { id: grid; columns: 3; cellHeight: 88; spacing: Theme.gap }
}
