import Vorlane

VCRewardAnimationItemView {
    icon: "Currencies/extra-roll"
}
