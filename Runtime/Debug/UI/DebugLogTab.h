#pragma once

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/InputField.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Runtime/Debug/Log.h"
#include "Runtime/Debug/UI/OverlayTab.h"

namespace Vorlane {

/// The captured log with a filter, and the buttons that make the app fail on purpose.
class DebugLogTab : public OverlayTab {
    Q_OBJECT

public:
    /// The text is put together only while it is on screen, and at most once a frame.
    void HandleLog(const Log& entry) { outdated = outdated || entry.MatchFilter(filter); }
    void OnActivate() override { outdated = true; }

    TEMPLATE_REF(Platform::Label, txtLog)
    TEMPLATE_REF(Platform::ScrollView, logView)
    TEMPLATE_REF(Platform::InputField, filterInput)
    TEMPLATE_REF(Platform::Button, btnClearLog)
    TEMPLATE_REF(Platform::Button, btnExportLog)
    TEMPLATE_REF(Platform::Button, btnShareLog)
    TEMPLATE_REF(Platform::Button, btnCrashTest)
    TEMPLATE_REF(Platform::Button, btnExceptionTest)
    TEMPLATE_REF(Platform::Button, btnANRTest)

protected:
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    void OnClearLogClicked();
    void OnFilterValueChanged(const QString& value);
    void OnExportLogClicked();
    void OnShareLogClicked();

    QString filter;
    /// The captured entries before this one have been cleared from the view.
    std::size_t firstShown = 0;
    /// Where the view stood when it last followed the log.
    double followedOffset = 0;
    bool outdated = true;
};

} // namespace Vorlane
