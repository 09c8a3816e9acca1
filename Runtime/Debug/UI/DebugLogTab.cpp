/*
 * Shows the captured log, filtered and coloured, and offers ways to export it and to provoke
 * failures. New entries, the filter and the clear button only mark the view as outdated;
 * OnLateUpdate then rebuilds the text once, however many changes came in. The entries themselves
 * stay in DebugInternal, and this tab keeps just a filter and a starting index into them.
 */
#include "Runtime/Debug/UI/DebugLogTab.h"

#include "Platform/Data/Format.h"
#include "Platform/Device/Device.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Services/Native/ShareSheet.h"
#include "Platform/Services/Services.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/LayoutController.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Debug/DebugInternal.h"

#include <chrono>
#include <cstdlib>
#include <ranges>
#include <span>
#include <thread>

namespace Vorlane {
namespace {

constexpr std::chrono::seconds hangDuration{20};

// Assertions and plain entries fall to the default, white.
QString ColorOf(LogEntryType type)
{
    switch (type) {
    case LogEntryType::Error:
    case LogEntryType::Exception: return "#FF0000";
    case LogEntryType::Warning: return "#F8BC04";
    default: return "#FFFFFF";
    }
}

void OnCrashTestClicked()
{
    // Has to come first, since abort ends the process at once, without unwinding or running
    // destructors.
    FirebaseManager::LogCrashlyticsException("Test crash");
    std::abort();
}

void OnExceptionTestClicked()
{
    throw std::logic_error("Test error");
}

// Blocks the thread that delivers the click for the whole duration, so nothing else runs on it
// meanwhile.
void OnANRTestClicked()
{
    std::this_thread::sleep_for(hangDuration);
}

} // namespace

TEMPLATE_TYPE(DebugLogTab);

void DebugLogTab::OnCreated()
{
    filterInput->ValueChanged.Subscribe(this, &DebugLogTab::OnFilterValueChanged);
    btnClearLog->Clicked.Subscribe(this, &DebugLogTab::OnClearLogClicked);
    btnExportLog->Clicked.Subscribe(this, &DebugLogTab::OnExportLogClicked);
    btnShareLog->Clicked.Subscribe(this, &DebugLogTab::OnShareLogClicked);
    btnCrashTest->Clicked.Subscribe(this, &OnCrashTestClicked);
    btnExceptionTest->Clicked.Subscribe(this, &OnExceptionTestClicked);
    btnANRTest->Clicked.Subscribe(this, &OnANRTestClicked);
}

void DebugLogTab::OnLateUpdate()
{
    // Reads and clears the mark in one step; without a change the frame costs nothing more.
    if (!std::exchange(outdated, false))
        return;
    // The newest entries, as many as a label lays out.
    QStringList lines;
    qsizetype length = 0;
    // Walks from the newest entry back, so that the limits drop the oldest ones. Prepending puts
    // the lines in time order again.
    for (const Log& entry : std::span(DebugInternal::Logs()).subspan(firstShown) | std::views::reverse) {
        if (!entry.MatchFilter(filter))
            continue;
        QString line = entry.ToTimedString(ColorOf(entry.Type));
        // Counts the colour markup too, and one more for the line break that joins the lines.
        length += line.size() + 1;
        if (length > Label::mostCharacters || lines.size() == Label::mostLines)
            break;
        lines.prepend(std::move(line));
    }

    // The view follows new lines unless the reader has scrolled up.
    const bool follows = logView->IsAtEnd() || logView->Offset() >= followedOffset;
    // Whether to follow was settled above, because the new text changes the height that the scroll
    // position is judged by.
    txtLog->SetText(lines.join('\n'));
    if (follows) {
        // The layout must be brought up to date before the content is fitted and its height used
        // as the offset; otherwise the view would scroll by the old height.
        RebuildLayouts(node());
        logView->FitContent();
        logView->SetOffset(logView->ScrolledItem()->height());
        followedOffset = logView->Offset();
    }
}

void DebugLogTab::OnClearLogClicked()
{
    // Hides entries without deleting them: with 120 captured, the view starts at index 120, and an
    // export still holds them all.
    firstShown = DebugInternal::Logs().size();
    outdated = true;
}

void DebugLogTab::OnFilterValueChanged(const QString& value)
{
    filter = value;
    // A new filter searches the whole log, so entries cleared earlier come back if they match.
    firstShown = 0;
    outdated = true;
}

void DebugLogTab::OnExportLogClicked()
{
    QString text;
    for (const Log& entry : DebugInternal::Logs()) {
        // Exports use the plain form, without time or colour, and follow the filter but not the
        // clearing.
        if (entry.MatchFilter(filter))
            text += '\n' + entry.ToString() + '\n';
    }
    const QString name = Format("{0:mmddyy_hhmmss}-filtered-logs.txt", DateTime::Now());
    // The file is written before the sheet opens, since the sheet is given only its path.
    Device::Data().WriteText(name, text);
    Services::Get<ShareSheet>().Share({.subject = "Logs", .filePath = Device::Data().PathOf(name)}).Forget();
}

void DebugLogTab::OnShareLogClicked()
{
    DebugInternal::ShareLogFile();
}

} // namespace Vorlane

#include "moc_DebugLogTab.cpp"
