/*
 * Plays the introduction of two players as a set of delayed tweens, all started at once and each
 * placed on a common time line by its time code. Nothing waits for a single tween: Animate starts
 * them and then sleeps for the computed length. Start values are set directly beforehand, since a
 * delayed tween does not touch its node until its turn comes.
 */
#include "Runtime/Online/UI/OnlineMultiplayerMatchmakingAnimation.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Online/UI/TimeCode.h"

#include <algorithm>

namespace Vorlane::OnlineMultiplayer::UI {
namespace {

// A time code of (1, 1.5) waits one second and then fades for half a second.
void Fade(Node* node, double to, TimeCode when, const QEasingCurve& ease)
{
    Tween::Alpha(node, to, when.Span()).Delay(when.start).Ease(ease);
}

void Scale(Node* node, double to, TimeCode when, const QEasingCurve& ease)
{
    Tween::Scale(node, to, when.Span()).Delay(when.start).Ease(ease);
}

void PopInAndOut(Node* ring, TimeCode in, TimeCode out)
{
    // Hides the ring at once; otherwise it would stand at its old scale until the first tween
    // begins.
    ring->setScale(0);
    Scale(ring, 1, in, QEasingCurve::OutBack);
    Scale(ring, 0, out, QEasingCurve::InBack);
}

} // namespace

TEMPLATE_TYPE(OnlineMultiplayerMatchmakingAnimation);

Task<> OnlineMultiplayerMatchmakingAnimation::Animate()
{
    AnimatePlayerProfile(playerAvatarObject, playerUsernameObject, -node()->width());
    AnimatePlayerProfile(opponentAvatarObject, opponentUsernameObject, node()->width());
    AnimateVersusComponents();
    co_await WaitSeconds(Length());
}

double OnlineMultiplayerMatchmakingAnimation::Length() const
{
    // Takes the latest end among the time codes. A name that fades out after it would still be
    // moving when Animate finishes.
    return std::ranges::max({vsInnerCircleIN.y(), vsInnerCircleOUT.y(), vsOuterCircleIN.y(), vsOuterCirclePULSE.y(),
                             vsOuterCircleOUT.y(), vsIconIN.y(), vsIconOUT.y(), playerUIsTimecode.y()});
}

void OnlineMultiplayerMatchmakingAnimation::AnimatePlayerProfile(Node* block, Node* username, double fromX)
{
    const TimeCode slide = playerUIsTimecode;
    // Starts one width off to its side and ends as far off on the other: with a width of 800 the
    // player goes from -800 to 800, the opponent from 800 to -800.
    block->SetAnchoredPosition({fromX, 0});
    Tween::MoveX(block, -fromX, slide.Span()).Delay(slide.start).Ease(playerUIEaseCurve);

    username->setOpacity(0);
    Fade(username, 1, playerUsernamesIN, playerUsernamesAlphaIN);
    Fade(username, 0, playerUsernamesOUT, playerUsernamesAlphaOUT);
}

void OnlineMultiplayerMatchmakingAnimation::AnimateVersusComponents()
{
    PopInAndOut(vsInnerCircle, vsInnerCircleIN, vsInnerCircleOUT);
    PopInAndOut(vsOuterCircle, vsOuterCircleIN, vsOuterCircleOUT);
    const TimeCode pulse = vsOuterCirclePULSE;
    // Each way takes half the span, so that the swing to the pulse scale and back fills it: one
    // second is 0.5 out and 0.5 back. It drives the same scale as the ring's pops, so the three
    // time codes should not overlap.
    Tween::Scale(vsOuterCircle, vsOuterCircleScale, pulse.Span() / 2).Delay(pulse.start).PingPong(1);

    vsIcon->setOpacity(0);
    vsIcon->setScale(vsInitScale);
    Fade(vsIcon, 1, vsIconIN, iconAlphaIN);
    Scale(vsIcon, 1, vsIconIN, iconScaleIN);
    Fade(vsIcon, 0, vsIconOUT, iconAlphaOUT);
    Scale(vsIcon, vsInitScale, vsIconOUT, iconScaleOUT);
}

} // namespace Vorlane::OnlineMultiplayer::UI

#include "moc_OnlineMultiplayerMatchmakingAnimation.cpp"
