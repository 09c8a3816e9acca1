#pragma once

#include "Platform/Engine/Task.h"

#include <QString>

#include <memory>

namespace Platform {

struct SharedContent {
    QString subject = {};
    QString text = {};
    /// The full path of a file to attach.
    QString filePath = {};
};

/// The system's sheet for handing content to another app.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    /// Its one target is the clipboard, which takes the text and the path of the file.
    static std::unique_ptr<ShareSheet> CreateLocal();

    /// False when the player closed the sheet without sharing.
    virtual Task<bool> Share(SharedContent content) = 0;
};

} // namespace Platform
