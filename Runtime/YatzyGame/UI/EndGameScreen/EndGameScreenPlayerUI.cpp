/*
 * Fills a player's card on the end screen and animates it. Each animation method returns a task,
 * so the caller decides what runs together and what waits. Highlight takes a part of the card out
 * of it for good, so it belongs after the calls that treat the card as a whole.
 */
#include "Runtime/YatzyGame/UI/EndGameScreen/EndGameScreenPlayerUI.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"

#include <QtMath>

namespace Yatzy::UI {

// Hides the level badge, so InitWithLevel has to switch it on after calling this.
void EndGameScreenPlayerUI::Init(const QString& username, const ABAddress& avatarAddress)
{
    playerUsername->SetText(username);
    playerAvatar->Set(avatarAddress);
    playerLevelBadge->SetActive(false);
}

void EndGameScreenPlayerUI::InitWithLevel(const QString& username, const ABAddress& avatarAddress, int level)
{
    Init(username, avatarAddress);
    playerLevelBadge->SetActive(true);
    UpdateLevel(level);
}

void EndGameScreenPlayerUI::UpdateLevel(int level)
{
    playerLevel->SetText(QString::number(level));
}

Task<> EndGameScreenPlayerUI::Show(double duration)
{
    return Tween::Alpha(node(), 1, duration).AsTask();
}

Task<> EndGameScreenPlayerUI::Hide(double duration)
{
    return Tween::Alpha(node(), 0, duration).AsTask();
}

Task<> EndGameScreenPlayerUI::HideScore(double duration)
{
    return WhenAll(Tween::Alpha(playerScoreLabel, 0, duration).AsTask(),
                   Tween::Alpha(playerScore, 0, duration).AsTask());
}

Task<> EndGameScreenPlayerUI::Highlight(Node* anchor, double duration)
{
    // Measured before SetParent changes the frame that positions are relative to. If it comes out
    // as (-40, 100), the avatar starts there under the anchor, which keeps it in place on screen,
    // and then glides to (0, 0).
    const QPointF offset = -highlightRoot->AnchoredPositionOver(anchor);
    highlightRoot->SetParent(anchor);
    highlightRoot->SetAnchoredPosition(offset);
    // Only x moves here, so the card keeps its height. The returned task does not include this
    // tween, which has the same duration as the avatar's move.
    Tween::MoveX(node(), node()->AnchoredPositionOver(anchor).x(), duration).Ease(Ease::InOutCubic);
    return WhenAll(Tween::Move(highlightRoot, {}, duration).Ease(Ease::InOutCubic).AsTask(),
                   Tween::Alpha(playerUsername, 0, duration / 2).AsTask());
}

// The time follows from the score: 250 points at a speed of 100 take 2.5 seconds. The speed
// divides, so it must be above 0. Rounding up shows whole points and still ends exactly on the
// score.
Task<> EndGameScreenPlayerUI::AnimateScoreText(int score, double speed)
{
    const auto show = [this](double value) { playerScore->SetText(QString::number(qCeil(value))); };
    return Tween::Value(this, 0, score, score / speed).OnUpdate(show).AsTask();
}

TEMPLATE_TYPE(EndGameScreenPlayerUI);

} // namespace Yatzy::UI

#include "moc_EndGameScreenPlayerUI.cpp"
