import QtQuick
import QtQuick.Layouts
import Vorlane

Popup {
    id: root

    component Day: DailyRewardCard {
        id: card

        readonly property alias behaviour: item

        picture: day <= 3 ? "Currencies/gem" : "Rewards/gem-pile"
        pictureWidth: day <= 3 ? 34 : 64

        DailyRewardItem {
            id: item
            shinyEffect: card.shine
            dayIndex: card.caption
            background: card.face
            border: card
            icon: card.icon
            rewardBackground: card.pill
            gemCount: card.amount
            rewardClaimedArea: card.claimedMark
        }
    }

    titleKey: "VL_DailyReward_Title"
    screenType: "DAILY_REWARD"
    buttons: [ PrimaryButton { id: claim } ]

    VL_DailyRewardCalendar {
        popup: root.window
        rewardItems: [first.behaviour, second.behaviour, third.behaviour, fourth.behaviour, fifth.behaviour,
                      sixth.behaviour, seventh]
        claimButton: claim
        claimLabel: claim.caption
    }
    LocalizedText {
        key: "VL_DailyReward_Message"
        color: Theme.textMuted
        fontSize: Theme.sizeSmall
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    GridGroup {
        columns: 3
        spacing: Theme.gap

        Day { id: first; day: 1 }
        Day { id: second; day: 2 }
        Day { id: third; day: 3 }
        Day { id: fourth; day: 4 }
        Day { id: fifth; day: 5 }
        Day { id: sixth; day: 6 }
    }
    DailyRewardCard {
        id: lastCard
        day: 7
        picture: "Icons/gift"
        pictureColor: "primary"
        Layout.fillWidth: true
        Layout.topMargin: -Theme.gapTiny

        DailyRewardItemLast {
            id: seventh
            shinyEffect: lastCard.shine
            dayIndex: lastCard.caption
            background: lastCard.face
            border: lastCard
            icon: lastCard.icon
            rewardBackground: lastCard.pill
            gemCount: lastCard.amount
            rewardClaimedArea: lastCard.claimedMark
            iconSecondaryLayout: stars
        }
        Picture {
            id: stars
            parent: lastCard.face
            anchors { fill: parent; margins: Theme.gap }
            source: "Rewards/star-wings"
            VL_ColorImage { colorSetting: "primary;variant_40;Lighter" }
        }
    }
}
