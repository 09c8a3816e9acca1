#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/Localization/LocalizedText.h"

namespace Vorlane::Customization::UI {

/// The look of one variant in the store, which every kind of item shares, and its animations.
class CustomizationTile : public Behaviour {
    Q_OBJECT

public:
    /// Shown until the thumbnail is there. Disabling fades the picture out for good.
    void EnableLoadingAnimCircle();
    void DisableLoadingAnimCircle() { EndLoadingAnim(loadingAnimCircle); }
    /// The same with a tumbling die.
    void EnableLoadingAnimIcon();
    void DisableLoadingAnimIcon() { EndLoadingAnim(loadingAnimIcon); }

    /// A lock appears and opens, then the price fades away.
    Task<> PlayUnlock();

    TEMPLATE_REF(Platform::Button, itemButton)
    TEMPLATE_REF(Platform::Node, selectedMark)
    TEMPLATE_REF(Vorlane::ImageAB, iconAB)
    TEMPLATE_REF(Vorlane::LocalizedText, caption)

    /// Holds the price marks and the lock.
    TEMPLATE_REF(Platform::Node, costArea)
    TEMPLATE_REF(Platform::Node, gemCost)
    TEMPLATE_REF(Platform::Label, txtGemCost)
    TEMPLATE_REF(Platform::Node, rewardedVideoCost)

    TEMPLATE_REF(Platform::Node, loadingAnimIcon)
    /// Its parent spins with it.
    TEMPLATE_REF(Platform::PaintedGraphic, loadingAnimCircle)
    TEMPLATE_VALUE(QPointF, loadingAnimCircle_FillRange, 0.1, 0.8)
    TEMPLATE_VALUE(double, loadingAnimLoopDuration, 1)

    TEMPLATE_REF(Platform::Node, animRoot)
    TEMPLATE_REF(Platform::Node, animLockArc)
    TEMPLATE_VALUE(double, animLockAngle, 30)
    TEMPLATE_VALUE(double, animFadeInDuration, 0.5)
    TEMPLATE_VALUE(double, animUnlockDuration, 0.5)
    TEMPLATE_VALUE(double, animFadeOutDuration, 1)

private:
    Task<> ChaseTail();
    Task<> Tumble();
    void EndLoadingAnim(Node* picture);

    std::vector<Task<>> loadingAnimTweens;
};

} // namespace Vorlane::Customization::UI
