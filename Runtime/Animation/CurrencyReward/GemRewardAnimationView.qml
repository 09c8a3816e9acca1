import QtQuick
import Vorlane

CelebrationBackdrop {
    GemRewardAnimation {
        gemSource: sky
        gemTarget: inside
        wallet: wallet
        walletSquash: squash
        gemCountText: count
        gemTemplate: Component { Picture { anchors.centerIn: parent; width: 44; height: 44; source: "Currencies/gem" } }
        bonusMessage: message
        extraGemsText: extraGems
        continueButton: continueButton
        extraRewardButton: extraRewardButton
    }
    Picture { anchors.centerIn: wallet; width: 440; height: 440; source: "Rewards/glow"; opacity: 0.6 }
    Node {
        id: sky
        anchors.horizontalCenter: parent.horizontalCenter
        y: wallet.y - 220
        width: 240
    }
    Picture {
        id: wallet
        anchors { centerIn: parent; verticalCenterOffset: -72 }
        width: 160
        height: 160
        source: "Rewards/wallet"
        transformOrigin: Item.Bottom
        transform: Scale { id: squash; origin.x: wallet.width / 2; origin.y: wallet.height }
    }
    Node { id: inside; anchors { centerIn: wallet; verticalCenterOffset: -Theme.margin } }
    HorizontalGroup {
        anchors { horizontalCenter: parent.horizontalCenter; top: wallet.bottom; topMargin: Theme.gap }
        spacing: Theme.gap
        alignment: Qt.AlignVCenter

        BannerLabel { id: count; fontSize: Theme.sizeHero; wrap: false }
        Picture { source: "Currencies/gem"; width: 40; height: 40 }
    }
    RewardButtons {
        LocalizedText { id: message; color: Theme.textOnTableMuted; horizontalAlignment: Text.AlignHCenter }
        RaisedButton {
            id: extraRewardButton
            color: Theme.gold
            edgeColor: Theme.goldEdge
            accessibleName: message.text

            HorizontalGroup {
                anchors.fill: parent
                spacing: Theme.gap
                alignment: Qt.AlignCenter

                Picture { source: "Icons/video"; color: Theme.text; width: 28; height: 28 }
                BannerLabel { id: extraGems; color: Theme.text; fontSize: Theme.sizeTitle; wrap: false; markup: true }
            }
        }
        TextButton { id: continueButton; key: "VL_Reward_Button_Continue"; textColor: Theme.textOnTable }
    }
}
