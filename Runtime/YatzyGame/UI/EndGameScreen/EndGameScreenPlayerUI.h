#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy::UI {

/// One player's card on the end screen.
class EndGameScreenPlayerUI : public Behaviour {
    Q_OBJECT

public:
    void Init(const QString& username, const ABAddress& avatarAddress);
    void InitWithLevel(const QString& username, const ABAddress& avatarAddress, int level);
    void UpdateLevel(int level);

    Task<> Show(double duration);
    Task<> Hide(double duration);
    Task<> HideScore(double duration);
    /// Moves the avatar onto the anchor, where it stays, and the score beneath it.
    Task<> Highlight(Node* anchor, double duration);
    /// Counts from 0 at `speed` points a second.
    Task<> AnimateScoreText(int score, double speed);

private:
    TEMPLATE_REF(Node, highlightRoot)
    TEMPLATE_REF(Label, playerUsername)
    TEMPLATE_REF(ImageAB, playerAvatar)
    TEMPLATE_REF(Node, playerLevelBadge)
    TEMPLATE_REF(Label, playerLevel)
    TEMPLATE_REF(Label, playerScore)
    TEMPLATE_REF(Label, playerScoreLabel)
};

} // namespace Yatzy::UI
