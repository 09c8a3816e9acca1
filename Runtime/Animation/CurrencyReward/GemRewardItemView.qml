import Vorlane

VCRewardAnimationItemView {
    icon: "Currencies/gem"
}
