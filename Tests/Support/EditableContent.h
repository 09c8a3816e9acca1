#pragma once

#include "Platform/Device/Folder.h"

#include <QTemporaryDir>

namespace Testing {

/// A temporary copy of the shipped content, for a test that changes what the app is packaged with or what the local
/// cloud holds. Give its `Path` to `setup.contentFolder`.
class EditableContent : private QTemporaryDir, public Platform::Folder {
public:
    EditableContent();

    /// Adds a document, such as "dev/dev_devices", to the cloud.
    void Publish(const QString& documentPath, const QString& json, const QString& project = "Game") const;
    /// Takes a whole collection, such as "notification_categories", with its documents out of the cloud.
    void Withdraw(const QString& collectionPath, const QString& project = "Game") const;
    void PublishConfig(const QString& json) const { WriteText("Cloud/Game/RemoteConfig.json", json); }
};

} // namespace Testing
