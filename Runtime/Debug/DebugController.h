#pragma once

#include "Platform/Engine/Task.h"
#include "Runtime/Misc/SoftSingletonBehaviour.h"

#include <QStringList>

namespace Platform {
class Label;
} // namespace Platform

namespace Vorlane {

class DebugAnalyticsTab;
class DebugLogTab;
class DebugNotificationsTab;
class OverlayTabbedSheetTemplate;
enum class KTR_Engagement;
enum class KTR_Lifecycle;

/// Decides whether the app runs in debug mode, and is the root of the debug window.
///
/// Debug mode is on in a development build, and on a device that the cloud lists as a developer's. The log file is
/// created the moment it first comes on, and the window opens by itself once the cloud is ready.
class DebugController : public SoftSingletonBehaviour<DebugController, Behaviour> {
    Q_OBJECT

public:
    /// Holds the debug window.
    TEMPLATE_REF(Platform::Node, windowParent)
    TEMPLATE_REF(Platform::Label, txtInfo)
    TEMPLATE_REF(Vorlane::OverlayTabbedSheetTemplate, overlayTabbedSheet)
    TEMPLATE_REF(Vorlane::DebugLogTab, debugTab)
    TEMPLATE_REF(Vorlane::DebugAnalyticsTab, analyticsTab)
    TEMPLATE_REF(Vorlane::DebugNotificationsTab, notificationsTab)

    static bool IsDebugActive() { return IsDebugBuild() || IsDeveloperDevice(); }
    static bool IsDebugBuild();
    static void SetIsDebugBuild(bool value);
    static bool IsDeveloperDevice();
    static void SetIsDeveloperDevice(bool value);

    /// The test products that the store should consume; none outside debug mode. Fails when the cloud does.
    static Task<QStringList> FetchIAPProductToConsume();

    /// One line of the player's rounds, wins and robot levels.
    static QString GameFigures();

    void Show();
    void Close();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
    void OnApplicationQuit() override;

private:
    Task<> LoadDevelopDevices();
    Task<> LogFirebaseInstanceID();
    void UpdateInfoTxt();
    void HandlePlayerSegmentChanged(KTR_Lifecycle lifecycle, KTR_Engagement engagement);

    QString lastPlayerSegment;
    bool instanceIdRequested = false;
};

} // namespace Vorlane
