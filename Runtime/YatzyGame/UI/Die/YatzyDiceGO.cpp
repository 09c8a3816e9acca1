/*
 * Shows one die of the current player's hand and passes taps on. The value and held flag are read
 * from the model through `dice()`, which looks the die up by index at each call, while `isHeld`
 * mirrors the flag for the view. `SetupDice` must run before the other methods, since they need
 * the player and the flying copy it sets. A roll goes through `TumbleDice`, and scoring through
 * `FlyToTarget`, which hands the sprite on show to that copy.
 */
#include "Runtime/YatzyGame/UI/Die/YatzyDiceGO.h"

#include "Platform/Engine/Random.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Picture.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Audio/SFXController.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/YatzyGame/UI/Die/YatzyDiceAnimGO.h"
#include "Runtime/YatzyGame/UI/PlayerAppearance.h"
#include "Runtime/YatzyGame/UI/ScoreTile/YTZ_ScoreTileAbstract.h"
#include "Runtime/YatzyGame/YatzyPlayer.h"

#include <numbers>

namespace Yatzy::UI {

void YatzyDiceGO::OnCreated()
{
    button->Clicked.Subscribe(this, &YatzyDiceGO::OnClick);
}

void YatzyDiceGO::SetupDice(YatzyPlayer& player, int index, Node* animParent)
{
    yatzyGamePlayer = &player;
    diceIndex = index;
    button->setObjectName(QString("die-%1").arg(index));
    // Made once; later setups reuse the same copy.
    if (!diceAnim)
        diceAnim = Instantiate<YatzyDiceAnimGO>(diceAnimTemplate.data(), animParent);
    ResetDice();
    // Must follow `ResetDice`, which turns holding off.
    canHold = true;
    holdGO->SetColor(PlayerColor(player.isMainPlayer()));
    LoadDiceSprites();
}

void YatzyDiceGO::OnTakeTurn(YatzyPlayer& player, int index)
{
    yatzyGamePlayer = &player;
    diceIndex = index;
    // The robot's dice take no taps from the player.
    button->SetButtonEnabled(!player.isRobotPlayer());
    holdGO->SetColor(PlayerColor(player.isMainPlayer()));
}

GameDie* YatzyDiceGO::dice() const
{
    auto& hand = yatzyGamePlayer->DiceGameHand.items;
    return diceIndex < std::ssize(hand) ? &hand[diceIndex] : nullptr;
}

void YatzyDiceGO::ResetDice()
{
    HideDice();
    // Takes the flag from the model instead of clearing it, because `SetHeld` writes back to the
    // die.
    SetHeld(dice() && dice()->held);
    canHold = false;
}

void YatzyDiceGO::HideDice()
{
    SetShown(false);
}

void YatzyDiceGO::RevealDice()
{
    SetHeld(dice() && dice()->held);
    ShowValue();
    SetShown(true);
}

void YatzyDiceGO::SetShown(bool shown)
{
    // Either the die or its empty slot is visible, and each switch drops the hint.
    button->SetActive(shown);
    diceSlot->SetActive(!shown);
    SetHint(false);
}

void YatzyDiceGO::ShowValue()
{
    if (const GameDie* die = dice())
        img->SetSprite(diceSprites.at(die->currentFaceIndex));
}

Task<> YatzyDiceGO::TumbleDice()
{
    RevealDice();
    // `RevealDice` has just refreshed this flag from the model.
    if (isHeld)
        co_return;

    // Neighbouring dice spin in opposite directions.
    const double spin = diceIndex % 2 == 0 ? rotateDegrees : -rotateDegrees;
    const auto tumble = [this, spin](double progress) {
        AnimateSprite();
        actualDice->setRotation(spin * progress);
        // Half a sine wave: the die is at 0 at both ends and at the full hop height when progress
        // is 0.5.
        actualDice->SetAnchoredPosition({0, hopHeight * std::sin(std::numbers::pi * progress)});
    };
    co_await Tween::Value(this, 0, 1, rotateDuration).Ease(Ease::OutSine).OnUpdate(tumble);

    constexpr double landingScale = 1.14;
    constexpr double settleSeconds = 0.25;
    // Replaces the last random face with the die's real value before it settles.
    RevealDice();
    actualDice->setRotation(0);
    actualDice->setScale(landingScale);
    Tween::Scale(actualDice, 1, settleSeconds).Ease(Ease::OutBack);
}

void YatzyDiceGO::AnimateSprite()
{
    img->SetSprite(diceSprites.at(Random::Range(0, GameDie::DIE_FACE_COUNT)));
}

Task<> YatzyDiceGO::FlyToTarget(const YTZ_ScoreTileAbstract* target)
{
    // The slot, not the die, marks the start of the flight, and the index staggers the departures.
    return diceAnim->FlyToTarget(diceSlot, target->node(), diceIndex, img->GetSprite(),
                                 target->winCategoryRef().GetPoints());
}

void YatzyDiceGO::LoadDiceSprites()
{
    for (const int value : GameDie::faces) {
        const int face = GameDie::FaceIndexOf(value);
        AssetBundleAsset& asset = diceSpriteABs.at(face);
        asset.Set(GameSettings::instance().customPiecesBundleName, QString("Dice%1").arg(value));
        // A face that is not available yet stays an empty sprite; the callback then runs the whole
        // load again.
        diceSprites.at(face) = asset.Load<Sprite>(this, [this] { LoadDiceSprites(); }).value_or(Sprite());
    }
    // Swaps the picture on show, which may still come from the previous set.
    ShowValue();
}

void YatzyDiceGO::OnClick()
{
    // Holding is left to human turns, but the event and the sound follow either way.
    if (!yatzyGamePlayer->isRobotPlayer())
        HoldDice();
    Clicked.Raise(diceIndex);
    Audio::SFXController::instance()->PlayDiceSelectSFX();
}

void YatzyDiceGO::HoldDice()
{
    if (!canHold)
        return;
    SetHeld(!isHeld);
    AnalyticsController::SendGameEvent(isHeld ? GM_Analytics_Event::Select_dice : GM_Analytics_Event::Unselect_dice);
}

void YatzyDiceGO::SetHeld(bool value)
{
    isHeld = value;
    holdGO->SetActive(value);
    // Without a die in the hand only the view changes.
    if (GameDie* die = dice()) {
        die->held = value;
        button->SetAccessibleName(LocalizationController::GetString(value ? "GM_GamePlay_DieHeld" : "GM_GamePlay_Die",
                                                                    {QString::number(die->value())}));
    }
}

void YatzyDiceGO::SetHint(bool value)
{
    isHinted = value;
    animHint->SetActive(value);
    // This marker is optional, unlike the animated hint.
    if (hintMarkerArrow)
        hintMarkerArrow->SetActive(value);
}

TEMPLATE_TYPE(YatzyDiceGO);

} // namespace Yatzy::UI

#include "moc_YatzyDiceGO.cpp"
