/*
 * Keeps the two flags that make up debug mode and runs the debug window. On start the list of
 * developer devices is read from the cloud; the answer sets the device flag, and the window then
 * opens or stays hidden. While the controller is enabled, the tabs receive log entries and
 * scheduled notifications, and the info line is rebuilt on segment changes, round starts and entry
 * into the home scene. The flags live in per-run storage, so the static queries need no instance.
 */
#include "Runtime/Debug/DebugController.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Services/Cloud/DocumentDatabase.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Debug/DebugInternal.h"
#include "Runtime/Debug/UI/DebugAnalyticsTab.h"
#include "Runtime/Debug/UI/DebugLogTab.h"
#include "Runtime/Debug/UI/DebugNotificationsTab.h"
#include "Runtime/Debug/UI/OverlayTabbedSheetTemplate.h"
#include "Runtime/Notifications/VL_NotificationScheduler.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/State/SceneController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane {
namespace {

using UserDataHelpers::UserStatistics;

constexpr auto DEV_COLLECTION = "dev";
constexpr auto DEVELOPER_DEVICES = "dev_devices";
constexpr auto IAP_PRODUCTS_TO_CONSUME = "iap_products_to_consume";

struct DebugFlags {
    bool isDebugBuild = false;
    bool isDeveloperDevice = false;
};

// Both setters pass through here so that the log file follows debug mode as a whole. If the build
// flag has already created the file, a device flag that follows finds the mode active and makes no
// second one. An existing file name also prevents a new file when the mode goes off and on again.
void SetDebugBackingField(bool DebugFlags::* field, bool value)
{
    // Read before the flag is written, or the change from off to on could not be seen.
    const bool wasActive = DebugController::IsDebugActive();
    PerRun<DebugFlags>().*field = value;
    if (DebugController::IsDebugActive() && !wasActive && !DebugInternal::LogFile())
        DebugInternal::CreateLogFile();
}

// The id is taken by value because the coroutine can suspend before using it, and a reference
// might then point to a string that is gone.
Task<DocumentSnapshot> ReadDeveloperDocument(QString id)
{
    co_await FirebaseManager::instance().WaitUntilInitialized();
    co_return co_await FirebaseManager::ProjectFirestore().Collection(DEV_COLLECTION).Document(id).Get();
}

} // namespace

TEMPLATE_TYPE(DebugController);

bool DebugController::IsDebugBuild()
{
    return PerRun<DebugFlags>().isDebugBuild;
}

void DebugController::SetIsDebugBuild(bool value)
{
    SetDebugBackingField(&DebugFlags::isDebugBuild, value);
}

bool DebugController::IsDeveloperDevice()
{
    return PerRun<DebugFlags>().isDeveloperDevice;
}

void DebugController::SetIsDeveloperDevice(bool value)
{
    SetDebugBackingField(&DebugFlags::isDeveloperDevice, value);
}

Task<QStringList> DebugController::FetchIAPProductToConsume()
{
    // Outside debug mode the cloud is not asked at all.
    if (!IsDebugActive())
        co_return QStringList();
    const DocumentSnapshot products = co_await ReadDeveloperDocument(IAP_PRODUCTS_TO_CONSUME);
    co_return products.TextList("product_ids").value_or(QStringList());
}

QString DebugController::GameFigures()
{
    using enum UserGameStatisticType;
    constexpr int defaultLevel = 2;
    UserStatistics& stats = UserData::userStats();
    const int days = RemoteConfigController::GetRCValueForGeneric(RCVorlaneInternal::RCVL_AI_WIN_RATIO_DAYS_RANGE, 0);
    // The pointer may be null, in which case the ratio is shown as 0.
    const auto* winningRatio = stats.GetUserStatistic(RoundsWinningRatio);
    return Format(
        "RP:{0} |  RW:{1} | R WR:{2} | Last_AI:{3} | Curr_AI:{4}", stats.GetStatValue(RoundsPlayed, 0),
        stats.GetStatValue(RoundsWon, 0), winningRatio ? winningRatio->GetStatisticValueSinceXDays(days, 0) : 0,
        stats.GetStatValue(LastAILevelCompleted, defaultLevel), stats.GetStatValue(LastAILevelStarted, defaultLevel));
}

void DebugController::Show()
{
    // The exchange sets the flag at once, so reopening the window does not ask again, even while
    // the first request is still running.
    if (!std::exchange(instanceIdRequested, true))
        LogFirebaseInstanceID().Forget();
    windowParent->SetActive(true);
    UpdateInfoTxt();
    overlayTabbedSheet->ShowAllTabs();
}

void DebugController::Close()
{
    overlayTabbedSheet->OnCloseClicked();
    windowParent->SetActive(false);
}

void DebugController::OnCreated()
{
    SoftSingletonBehaviour::OnCreated();
    node()->KeepAcrossScenes();
    // Hidden at first, since the device flag is settled only after the cloud has answered.
    windowParent->SetActive(false);
}

void DebugController::OnEnabled()
{
    // The tabs are the receivers of their own events, so OnDisabled has to name the same tabs; the
    // two lists must change together.
    DebugInternal::OnLog.Subscribe(debugTab.data(), &DebugLogTab::HandleLog);
    VL_NotificationScheduler::OnNotificationsScheduled.Subscribe(notificationsTab.data(),
                                                                 &DebugNotificationsTab::OnNotificationsScheduled);
    UserStatistics::OnPlayerSegmentChanged.Subscribe(this, &DebugController::HandlePlayerSegmentChanged);
    VorlaneAdapter::OnRoundStartedEvent.Subscribe(this, &DebugController::UpdateInfoTxt);
    SceneController::SceneChanged.Subscribe(this, [this](GameScene, GameScene entered) {
        if (entered == GameScene::Home)
            UpdateInfoTxt();
    });
}

void DebugController::OnStart()
{
    LoadDevelopDevices().Forget();
}

void DebugController::OnDisabled()
{
    DebugInternal::OnLog.Unsubscribe(debugTab);
    VL_NotificationScheduler::OnNotificationsScheduled.Unsubscribe(notificationsTab);
    UserStatistics::OnPlayerSegmentChanged.Unsubscribe(this);
    VorlaneAdapter::OnRoundStartedEvent.Unsubscribe(this);
    SceneController::SceneChanged.Unsubscribe(this);
}

void DebugController::OnApplicationQuit()
{
    DebugInternal::CloseLogFile();
}

Task<> DebugController::LoadDevelopDevices()
{
    const DocumentSnapshot devices = co_await ReadDeveloperDocument(DEVELOPER_DEVICES);
    // Without the document the flag keeps its value. With it, a missing id list counts as empty
    // and clears the flag.
    if (devices.Exists())
        SetIsDeveloperDevice(devices.TextList("device_ids").value_or(QStringList()).contains(Device::Id()));
    // Tests the mode and not just the device flag, so a development build opens the window even on
    // a device that is not listed.
    if (IsDebugActive())
        Show();
    else
        windowParent->SetActive(false);
}

Task<> DebugController::LogFirebaseInstanceID()
{
    co_await FirebaseManager::GetFirebaseInstanceID();
    Debug::Log("[DebugController] The installation token is available");
}

void DebugController::UpdateInfoTxt()
{
    // Segments that cannot be read yet are shown once they change; the figures are shown in any case.
    if (lastPlayerSegment.isEmpty()) {
        try {
            // The handler stores the segments and calls back into this method; by then
            // lastPlayerSegment is filled, so the nesting ends after one level and the label is
            // simply set once more below.
            HandlePlayerSegmentChanged(UserData::userStats().playerLifecycle(),
                                       UserData::userStats().playerEngagement());
        } catch (const std::exception& error) {
            Debug::Log(Format("The player's segments are not known yet: {0}", error.what()), this);
        }
    }
    if (txtInfo)
        txtInfo->SetText("SEG:[" + lastPlayerSegment + "]\n" + GameFigures());
}

void DebugController::HandlePlayerSegmentChanged(KTR_Lifecycle lifecycle, KTR_Engagement engagement)
{
    // The window only watches: nothing that fails in it may reach whoever changed the segments, and a tab that
    // cannot show them leaves the info line to show them still.
    const auto ignoringFailure = [this](const auto& show) {
        try {
            show();
        } catch (const std::exception& error) {
            Debug::Log(Format("The debug window cannot show the segments: {0}", error.what()), this);
        }
    };
    // Stored before anything is shown, because UpdateInfoTxt would otherwise find it empty and
    // call this handler again and again. The separator alone keeps the text from being empty.
    lastPlayerSegment = Format("{0} | {1}", lifecycle, engagement);
    ignoringFailure([&] {
        if (analyticsTab)
            analyticsTab->HandlePlayerSegmentChanged(lifecycle, engagement);
    });
    ignoringFailure([this] { UpdateInfoTxt(); });
}

} // namespace Vorlane

#include "moc_DebugController.cpp"
