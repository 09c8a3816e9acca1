#pragma once

#include "Runtime/Misc/SoftSingletonBehaviour.h"

namespace Vorlane::Audio {

/// The sounds of a game. A game scene holds one, and may name other clips for it.
class SFXController : public SoftSingletonBehaviour<SFXController> {
    Q_OBJECT

public:
    void PlayDiceRollSFX() const { Play(diceRoll); }
    void PlayDiceSelectSFX() const { Play(diceSelect); }
    void PlayCombinationSelectSFX() const { Play(combinationSelect); }
    void PlayButtonClickSFX() const { Play(btnClick); }

    TEMPLATE_VALUE(QString, diceRoll, "DiceRoll")
    TEMPLATE_VALUE(QString, diceSelect, "DiceSelect")
    TEMPLATE_VALUE(QString, combinationSelect, "CombinationSelect")
    TEMPLATE_VALUE(QString, btnClick, "ButtonClick")

private:
    static void Play(const QString& clipName);
};

} // namespace Vorlane::Audio
