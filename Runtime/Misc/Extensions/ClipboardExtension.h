/*
 * Puts text on the device clipboard by forwarding to the platform.
 */
#pragma once

#include "Platform/Device/Clipboard.h"

namespace Vorlane::ClipboardExtension {

inline void CopyToClipboard(const QString& text)
{
    Platform::Clipboard::SetText(text);
}

} // namespace Vorlane::ClipboardExtension
