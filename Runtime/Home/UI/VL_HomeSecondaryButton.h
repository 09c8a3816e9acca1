#pragma once

#include "Runtime/Home/UI/VL_AHomeButton.h"

namespace Vorlane::Home::UI {

/// One of the small buttons under the game modes.
class VL_HomeSecondaryButton : public VL_AHomeButton {
    Q_OBJECT

public:
    void Init(VL_Home_SecondaryButton_Type buttonLinkType, const VL_HomeSecondaryButtonConfig& config,
              const QString& textKey, std::function<void(VL_Home_SecondaryButton_Type)> OnClick);

    /// What the button leads to; none before `Init`.
    std::optional<VL_Home_SecondaryButton_Type> buttonPromoType;
    /// Tells the click action which button was clicked.
    void OnButtonClicked() const;

private:
    std::function<void(VL_Home_SecondaryButton_Type)> onClick;

    void AddGemBadge();
    static void AddOutline(Platform::Picture* picture);
};

} // namespace Vorlane::Home::UI
