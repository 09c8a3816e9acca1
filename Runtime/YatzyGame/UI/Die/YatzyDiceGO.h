#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Task.h"
#include "Platform/Widgets/Sprite.h"
#include "Runtime/AssetBundles/AssetBundleAsset.h"
#include "Runtime/YatzyGame/GameDie.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

#include <array>

namespace Yatzy::UI {

class YatzyDiceAnimGO;
class YTZ_ScoreTileAbstract;

/// One die on the table, or its empty slot. The model's `GameDie` holds the value and the held flag.
class YatzyDiceGO : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Button, button)
    /// The mark of a held die.
    TEMPLATE_REF(Graphic, holdGO)
    /// Raised with the die's index for every tap, after the hold has been toggled.
    Event<int> Clicked;

    void SetupDice(YatzyPlayer& player, int index, Node* animParent);
    void OnTakeTurn(YatzyPlayer& player, int index);
    void ResetDice();
    /// A hidden die takes no taps.
    void HideDice();
    void RevealDice();
    /// Tumbles and settles on the die's value; a held die just shows it.
    Task<> TumbleDice();
    Task<> FlyToTarget(const YTZ_ScoreTileAbstract* target);
    /// Loads the faces of the chosen set of dice, and again whenever the player chooses another.
    void LoadDiceSprites();

    void OnClick();
    void HoldDice();
    bool held() const { return isHeld; }
    void SetHeld(bool value);
    bool hint() const { return isHinted; }
    void SetHint(bool value);

protected:
    void OnCreated() override;

private:
    TEMPLATE_REF(Picture, img)
    /// What hops and spins.
    TEMPLATE_REF(Node, actualDice)
    TEMPLATE_REF(Node, diceSlot)
    TEMPLATE_REF(Node, hintMarkerArrow)
    TEMPLATE_REF(Node, animHint)
    TEMPLATE_REF(QQmlComponent, diceAnimTemplate)
    TEMPLATE_VALUE(double, rotateDegrees, 360)
    TEMPLATE_VALUE(double, rotateDuration, 0.45)
    TEMPLATE_VALUE(double, hopHeight, 18)

    /// Null when the hand has fewer dice.
    GameDie* dice() const;
    void SetShown(bool shown);
    void ShowValue();
    void AnimateSprite();

    std::array<AssetBundleAsset, GameDie::DIE_FACE_COUNT> diceSpriteABs;
    std::array<Sprite, GameDie::DIE_FACE_COUNT> diceSprites;
    Ref<YatzyDiceAnimGO> diceAnim;
    YatzyPlayer* yatzyGamePlayer = nullptr;
    int diceIndex = 0;
    bool canHold = false;
    bool isHeld = false;
    bool isHinted = false;
};

} // namespace Yatzy::UI
