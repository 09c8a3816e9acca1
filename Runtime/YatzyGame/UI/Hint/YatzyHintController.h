#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Tween.h"
#include "Runtime/Localization/LocalizationKeyGroup.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy::UI {

/// Whether the free space between the sheet and the dice can take the hint panel.
bool FitsHintPanel(const QQuickItem& flexibleSpace);

/// One line of advice or news: in a panel above the dice where the screen leaves room for it, else in a banner.
class YatzyHintController : public Behaviour {
    Q_OBJECT

public:
    /// With a delay of 0 or less the hint stays until it is hidden.
    void ShowHintDescription(double delayBeforeAutoHideInSec);
    void HideHintDescription(double fadeOutDuration);
    /// Without a fade.
    void SetHintActive(bool active);
    void SetHint(const LocalizationKeyGroup& text);

protected:
    void OnStart() override;

private:
    TEMPLATE_REF(Node, gamePanelFlexibleSpace)
    TEMPLATE_REF(Node, panelRoot)
    TEMPLATE_REF(LocalizedText, panelTxtHint)
    TEMPLATE_REF(Node, bannerRoot)
    TEMPLATE_REF(LocalizedText, bannerTxtHint)

    Task<> ChoosePanelOrBanner();
    Node* hintRoot() const;

    Tween hintFadeOutAnim;
    Tween hintAutoHideCountdown;
    bool useHintPanel = false;
};

} // namespace Yatzy::UI
