#pragma once

#include "Platform/Device/Folder.h"
#include "Platform/Services/Cloud/FileStore.h"

#include <QObject>

namespace Platform {

/// Serves the files of a folder, a piece per frame.
class LocalFileStore final : public QObject, public FileStore {
public:
    explicit LocalFileStore(Folder served);

    Task<Metadata> GetMetadata(QString path) override;
    Task<QByteArray> Download(QString path, std::function<void(Progress)> onProgress) override;

private:
    Task<QByteArray> Open(QString path);

    Folder files;
};

} // namespace Platform
