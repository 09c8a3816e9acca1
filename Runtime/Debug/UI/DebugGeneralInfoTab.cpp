/*
 * Fills the labels with versions, screen metrics and player identifiers, and wires three buttons.
 * The figures are gathered anew at each activation, while the identifiers wait for OnLoginSuccess.
 * Sharing the Firebase identifier is a coroutine, started by its button and left to run by itself.
 */
#include "Runtime/Debug/UI/DebugGeneralInfoTab.h"

#include "Platform/Data/Json.h"
#include "Platform/Device/Device.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Services/Native/ShareSheet.h"
#include "Platform/Services/Services.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Common.h"
#include "Runtime/DPI/DPIController.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Debug/UI/DebugCanvas.h"
#include "Runtime/Misc/Extensions/ClipboardExtension.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane {
namespace {

QString EngineMetrics(double scaleFactor)
{
    // In single precision, which shows them in their shortest form: 2.31, not 2.3099999999999996.
    const auto factor = static_cast<float>(scaleFactor);
    const auto bannerPixels = static_cast<float>(Ads::AdController::GetBannerExpectedHeightInPixels());
    const DeviceProfile& device = Device::Profile();
    // The banner's height is known in pixels and divided by the canvas scale for the first figure:
    // 150 pixels at a factor of 2.5 read as 60/150.
    return Format("DPI {0}/{1} - Res {2}/{3} - Factor {4}\nQuality {5} - Banner DP/PX {6}/{7}", DPIController::DPI(),
                  device.dpi, device.PixelWidth(), device.PixelHeight(), factor,
                  VorlaneAdapter::screenResolutionVariant(), bannerPixels / factor, bannerPixels);
}

/// Throws when the template left the label out.
void Fill(const Platform::Ref<Platform::Label>& label, const std::function<QString()>& text)
{
    // The label is checked before the text is made, so a missing label costs no query. Either
    // failure leaves by exception, which ends the filling in OnActivate.
    if (!label)
        throw std::logic_error("The tab has no label for them");
    label->SetText(text());
}

} // namespace

TEMPLATE_TYPE(DebugGeneralInfoTab);

void DebugGeneralInfoTab::OnCreated()
{
    // A click handler cannot wait for the coroutine, so its task is let go with Forget.
    btnShareFirebaseInstanceID->Clicked.Subscribe(this, [this] { OnShareFirebaseInstanceIDClicked().Forget(); });
    btnAppsflyerEvents->Clicked.Subscribe(this, &AnalyticsController::SendAllEvents);
    // The canvas is looked up at each click, so it need not exist when this tab is created.
    btnToggleDebugCanvas->Clicked.Subscribe(this, [] { DebugCanvas::instance().ToggleDebug(); });
}

void DebugGeneralInfoTab::OnActivate()
{
    // What the device cannot tell leaves its label, and the ones after it, as they were.
    try {
        // The order matters, as the first failure skips the rest. The Android metrics come last,
        // so that a device without them still shows the versions and the engine's figures.
        Fill(txtVersions, [] {
            return Format("App Version:\n{0}\n{1}", VorlaneAdapter::AppVersion(),
                          VorlaneAdapter::GenerateVersionReport());
        });
        Fill(txtEngineMetrics, [this] { return EngineMetrics(Common::GetParentCanvasScaleFactor(node())); });
        Fill(txtMetrics,
             [] { return "Android Metrics\n" + ToJson(Common::DisplayMetricsAndroid(), JsonLayout::Indented); });
    } catch (const std::exception& error) {
        Debug::Log(Format("Some figures are not available: {0}", error.what()), this);
    }
}

// Both identifiers are read at the call, so it has to come after the login has set them.
void DebugGeneralInfoTab::OnLoginSuccess()
{
    txtIds->SetText(Format("PF:[{0}] KTR:[{1}]", UserData::playfabPlayerId(), VorlaneAdapter::userKTRID()));
}

Task<> DebugGeneralInfoTab::OnShareFirebaseInstanceIDClicked()
{
    // The coroutine pauses here until the token arrives. The token is then copied before the sheet
    // opens, so it is on the clipboard whatever the user does with the sheet.
    const QString token = co_await FirebaseManager::GetFirebaseInstanceID();
    ClipboardExtension::CopyToClipboard(token);
    co_await Services::Get<ShareSheet>().Share({.subject = "Firebase InstanceID", .text = token});
}

} // namespace Vorlane

#include "moc_DebugGeneralInfoTab.cpp"
