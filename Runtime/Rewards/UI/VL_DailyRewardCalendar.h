#pragma once

#include "Platform/Widgets/Button.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/Rewards/UI/DailyRewardItem.h"
#include "Runtime/UI/VL_AbstractShowable.h"

namespace Vorlane {

/// The popup with the days of the calendar. Its button pays today's reward, or counts down to tomorrow's.
class VL_DailyRewardCalendar : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::UI::VL_AbstractShowable, popup)
    TEMPLATE_REFS(DailyRewardItem, rewardItems)
    TEMPLATE_REF(Button, claimButton)
    TEMPLATE_REF(LocalizedText, claimLabel)

    /// A calendar without days closes instead.
    void Show();

private:
    void OnCreated() override;
    void OnFixedUpdate() override;

    void Initialize();
    void RestartOrRefreshModal();
    void ShowCountdown();
    Task<> OnClaimButtonClicked();

    /// The day number for which the cards were set.
    int shownDay = 0;
};

} // namespace Vorlane
