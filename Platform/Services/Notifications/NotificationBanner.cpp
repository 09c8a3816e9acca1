/*
 * Builds a notification card from its template and drives it from arrival to departure. Show
 * instantiates the card and hands it to Present, which fills in the texts, subscribes the two
 * buttons and starts ComeAndGo. A tap, a dismissal or the end of that coroutine closes the card.
 */
#include "Platform/Services/Notifications/NotificationBanner.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Notifications/NotificationCenter.h"
#include "Platform/Widgets/Markup.h"

namespace Platform {
namespace {

/// Far enough up to be out of the window.
constexpr double awayY = 220;
constexpr double slideSeconds = 0.3;
constexpr double staySeconds = 6;

} // namespace

TEMPLATE_TYPE(NotificationBanner);

NotificationBanner* NotificationBanner::Show(const SystemNotification& notification)
{
    auto* banner = Instantiate<NotificationBanner>("NotificationBannerView");
    banner->Present(notification);
    return banner;
}

void NotificationBanner::Present(const SystemNotification& notification)
{
    node()->KeepAcrossScenes();
    txtNotificationTitle->SetText(notification.title);
    txtNotificationText->SetText(notification.text);
    // A colour that does not parse leaves the accent as the template has it.
    if (const QColor color = ParseHtmlColor(notification.color); color.isValid())
        accent->SetColor(color);

    btnDismissNotification->Clicked.Subscribe(this, &NotificationBanner::Close);
    btnNotification->Clicked.Subscribe(this, [this] {
        Close();
        Tapped.Raise();
    });
    ComeAndGo().Forget();
}

Task<> NotificationBanner::ComeAndGo()
{
    // Placed out of view before the first tween, so that the card slides from 220 to 0. Left
    // alone, it takes 0.3 + 6 + 0.3 = 6.6 seconds of real time.
    btnNotification->SetAnchoredPosition({0, awayY});
    co_await Tween::MoveY(btnNotification, 0, slideSeconds).Ease(Ease::OutQuad).InRealTime();
    co_await WaitRealSeconds(staySeconds);
    co_await Tween::MoveY(btnNotification, awayY, slideSeconds).Ease(Ease::InQuad).InRealTime();
    Close();
}

} // namespace Platform

#include "moc_NotificationBanner.cpp"
