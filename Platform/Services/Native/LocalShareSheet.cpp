/*
 * Offers the shared content as one text in a SystemSheet and copies it to the clipboard when the
 * first button, index 0, is pressed; that same press makes the answer true.
 */
#include "Platform/Device/Clipboard.h"
#include "Platform/Services/Native/ShareSheet.h"
#include "Platform/Services/Native/SystemSheet.h"
#include "Platform/Services/Native/SystemTexts.h"

namespace Platform {
namespace {

class LocalShareSheet : public QObject, public ShareSheet {
public:
    Task<bool> Share(SharedContent content) override
    {
        QStringList lines{content.text, content.filePath};
        // Without this, an absent text or path would leave a blank line: a file path alone yields
        // just the path.
        lines.removeAll(QString());
        const QString text = lines.join('\n');

        using enum SystemText;
        const QString title = content.subject.isEmpty() ? SystemString(Share) : content.subject;
        const QStringList choices{SystemString(CopyToClipboard), SystemString(Cancel)};
        const bool copy = co_await SystemSheet::Ask(title, text, choices) == 0;
        if (copy)
            Clipboard::SetText(text);
        co_return copy;
    }
};

} // namespace

std::unique_ptr<ShareSheet> ShareSheet::CreateLocal()
{
    return std::make_unique<LocalShareSheet>();
}

} // namespace Platform
