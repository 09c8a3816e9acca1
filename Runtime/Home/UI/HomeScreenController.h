#pragma once

#include "Platform/Engine/Tween.h"
#include "Platform/Widgets/LayoutGroup.h"
#include "Platform/Widgets/ScrollView.h"
#include "Runtime/Home/UI/VL_AHomeButton.h"
#include "Runtime/Misc/UI/TextSizeUniformizer.h"

namespace Vorlane::Home {

/// Builds the home screen from its configuration, and fits it to the screen.
class HomeScreenController : public Behaviour {
    Q_OBJECT

public:
    /// How a column of buttons is spread over the room under the logo.
    struct Spacing {
        static Spacing For(double viewHeight, int buttonCount);

        int logoHeight = 0;
        int gap = 0;
        int padding = 0;
        bool fits = false;
    };

    TEMPLATE_REF(Vorlane::ImageAB, background)
    TEMPLATE_REF(Platform::ScrollView, scrollView)
    TEMPLATE_REF(Platform::Node, contentParent)
    TEMPLATE_REF(Platform::Node, logoRootObject)
    TEMPLATE_REF(Platform::LayoutGroup, buttonsParent)
    TEMPLATE_REF(Platform::LayoutGroup, secondaryButtonsParent)
    /// Stands under the scroll view, unless it has to scroll with the buttons.
    TEMPLATE_REF(Platform::Node, secondaryButtonsRootObject)
    TEMPLATE_REF(Vorlane::TextSizeUniformizer, buttonsSizeUniformizer)
    TEMPLATE_REF(Vorlane::TextSizeUniformizer, secondaryButtonsSizeUniformizer)
    /// The hint that there is more below, and the arrow in it.
    TEMPLATE_REF(Platform::Node, scrollingArrowIndication)
    TEMPLATE_REF(Platform::Graphic, scrollingArrowIndicationImage)
    TEMPLATE_VALUE(double, scrollingArrowAlphaAnimationSpeed, 1)

    void ShowIndicator();
    void HideIndicator();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void CreateHomeButtons();
    void CreateMainButton(const QString& entry);
    void CreateContinueButton(const VL_HomeContinueButtonConfig& config);
    void CreateGameButton(const HomeGameButtonConfig& config);
    void CreateSecondaryButton(VL_Home_SecondaryButton_Type type);

    static void GameButtonClicked(int gameModeIndex);
    static void ContinueButtonClicked(int gameModeIndex);
    static void SecondaryButtonClicked(VL_Home_SecondaryButton_Type clickedButtonType);

    void OnAdsEnabledChange(bool adsEnabled) { RefreshRemoveAdsButton(!adsEnabled); }
    void RefreshRemoveAdsButton(bool adsRemoved);

    Task<> LazyFixSpacing();
    void UseCompactLayout();
    void FadeIndicator(double alpha);
    void PulseArrow();

    std::vector<UI::VL_AHomeButton*> buttonsList;
    std::vector<UI::VL_AHomeButton*> secondaryButtonsList;
    Ref<UI::VL_AHomeButton> removeAdsButton;
    Tween animatingIndicatorAlpha;
    Tween animatingIndicatorArrowAlpha;
    bool indicatorVisible = true;
};

} // namespace Vorlane::Home
