import QtQuick
import Vorlane

CelebrationBackdrop {
    DynamicVCRewardAnimation {
        virtualCurrenciesAnchorRoot: spots
        continueButton: continueButton
        skipButton: skipButton
        extraRewardButton: extraRewardButton
    }
    Picture { anchors.centerIn: spots; width: 440; height: 440; source: "Rewards/glow"; opacity: 0.6 }
    Picture {
        anchors.centerIn: spots
        width: 144
        height: 144
        source: "Rewards/present"
        visible: extraRewardButton.visible
        scale: extraRewardButton.scale
    }
    Node {
        id: spots
        anchors { centerIn: parent; verticalCenterOffset: -Theme.marginHuge }

        Node { Node {} }
        Node { Node { x: -88 } Node { x: 88 } }
    }
    RewardButtons {
        PrimaryButton {
            id: extraRewardButton
            key: "VL_Reward_Button_Bonus"
            icon: "Icons/video"
            color: Theme.gold
            edgeColor: Theme.goldEdge
            textColor: Theme.text
        }
        TextButton { id: skipButton; key: "VL_Reward_Button_Skip"; textColor: Theme.textOnTable }
    }
    RewardButtons {
        PrimaryButton { id: continueButton; key: "VL_Reward_Button_Continue" }
    }
}
