#include "Runtime/Online/UI/OnlineMultiplayerMatchmakingAnimation.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Online/UI/TimeCode.h"

#include <QEasingCurve>

namespace Vorlane::OnlineMultiplayer::UI {
namespace {

constexpr TimeCode playerUIsTimecode{0, 3};
constexpr TimeCode playerUsernamesIN{0.2, 0.6};
constexpr TimeCode playerUsernamesOUT{2.5, 2.9};
constexpr TimeCode vsInnerCircleIN{0.3, 0.7};
constexpr TimeCode vsOuterCircleIN{0.4, 0.8};
constexpr TimeCode vsIconIN{0.4, 0.9};
constexpr TimeCode vsOuterCirclePULSE{1.1, 2.1};
constexpr TimeCode vsIconOUT{2.4, 2.8};
constexpr TimeCode vsOuterCircleOUT{2.4, 2.8};
constexpr TimeCode vsInnerCircleOUT{2.5, 2.9};
constexpr double totalSeconds =
    std::max({playerUIsTimecode.end, vsIconOUT.end, vsOuterCircleOUT.end, vsInnerCircleOUT.end});

constexpr double vsInitScale = 2;
constexpr double vsOuterCircleScale = 0.9;

void Fade(Node* node, double to, TimeCode when, Ease ease)
{
    Tween::Alpha(node, to, when.Span()).Delay(when.start).Ease(ease);
}

void Scale(Node* node, double to, TimeCode when, Ease ease)
{
    Tween::Scale(node, to, when.Span()).Delay(when.start).Ease(ease);
}

void AnimatePlayerProfile(Node* block, Node* username, double fromX)
{
    block->SetAnchoredPosition({fromX, 0});
    Tween::MoveX(block, -fromX, playerUIsTimecode.Span())
        .Delay(playerUIsTimecode.start)
        .Ease(QEasingCurve(QEasingCurve::OutInExpo));

    username->setOpacity(0);
    Fade(username, 1, playerUsernamesIN, Ease::InExpo);
    Fade(username, 0, playerUsernamesOUT, Ease::OutExpo);
}

void PopInAndOut(Node* ring, TimeCode in, TimeCode out)
{
    ring->setScale(0);
    Scale(ring, 1, in, Ease::OutBack);
    Scale(ring, 0, out, Ease::InBack);
}

} // namespace

TEMPLATE_TYPE(OnlineMultiplayerMatchmakingAnimation);

Task<> OnlineMultiplayerMatchmakingAnimation::Animate()
{
    AnimatePlayerProfile(playerAvatarObject, playerUsernameObject, -node()->width());
    AnimatePlayerProfile(opponentAvatarObject, opponentUsernameObject, node()->width());
    AnimateVersusComponents();
    co_await WaitSeconds(totalSeconds);
}

void OnlineMultiplayerMatchmakingAnimation::AnimateVersusComponents()
{
    PopInAndOut(vsInnerCircle, vsInnerCircleIN, vsInnerCircleOUT);
    PopInAndOut(vsOuterCircle, vsOuterCircleIN, vsOuterCircleOUT);
    Tween::Scale(vsOuterCircle, vsOuterCircleScale, vsOuterCirclePULSE.Span() / 2)
        .Delay(vsOuterCirclePULSE.start)
        .PingPong(1);

    vsIcon->setOpacity(0);
    vsIcon->setScale(vsInitScale);
    Fade(vsIcon, 1, vsIconIN, Ease::InExpo);
    Scale(vsIcon, 1, vsIconIN, Ease::InBack);
    Fade(vsIcon, 0, vsIconOUT, Ease::OutExpo);
    Scale(vsIcon, vsInitScale, vsIconOUT, Ease::OutBack);
}

} // namespace Vorlane::OnlineMultiplayer::UI

#include "moc_OnlineMultiplayerMatchmakingAnimation.cpp"
