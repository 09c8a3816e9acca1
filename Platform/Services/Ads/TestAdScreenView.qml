import QtQuick
import QtQuick.Layouts
import Vorlane

ScreenCanvas {
    id: root
    sortingOrder: Theme.layerFullscreenAd

    TestAdScreen {
        txtAdTitle: title
        txtAdStatus: status
        artwork: artwork
        videoTrack: track
        videoProgress: progress
        btnFollowAd: follow
        btnCloseAd: close
        txtFollowAd: caption
        txtBadge: badge.label
    }

    Blocker { anchors.fill: parent; color: Theme.text }

    TestAdBadge { id: badge; anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: close.verticalCenter } }
    IconButton {
        id: close
        anchors { right: parent.right; top: parent.top; rightMargin: Theme.gap; topMargin: root.safeTop + Theme.gap }
        icon: "Icons/close"
        iconColor: Theme.textOnFill
    }

    VerticalGroup {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.marginHuge, Theme.contentMaxWidth)
        spacing: Theme.margin
        stretch: true

        Panel {
            id: artwork
            Layout.preferredHeight: 180
            radius: Theme.radiusLarge
            gradient: [Theme.primary, Theme.tableTop]
            gradientAngle: 45
            Picture { anchors.centerIn: parent; width: 72; height: 72; source: "Icons/video" }
        }
        Panel {
            id: track
            active: false
            Layout.preferredHeight: Theme.gap
            radius: height / 2
            color: Theme.tableVeil
            Panel { id: progress; anchors.fill: parent; radius: parent.radius; color: Theme.gold }
        }
        Label {
            id: title
            color: Theme.textOnFill
            fontFamily: Theme.titleFont
            fontSize: Theme.sizeTitle
            fontWeight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            id: status
            color: Theme.textOnTableMuted
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            id: follow
            Layout.preferredHeight: Theme.touchTarget
            opacity: interactable ? 1 : 0.5
            Panel { anchors.fill: parent; radius: height / 2; color: Theme.tableVeil }
            Label {
                id: caption
                anchors.centerIn: parent
                color: Theme.textOnFill
                fontWeight: Font.Bold
                wrap: false
            }
        }
    }
}
