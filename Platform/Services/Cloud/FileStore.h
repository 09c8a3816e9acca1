#pragma once

#include "Platform/Engine/Task.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace Platform {

/// Files in the cloud, by paths with forward slashes. Its tasks fail with CloudError.
class FileStore {
public:
    struct Metadata {
        qint64 size = 0;
        QByteArray sha256;

        static Metadata Of(const QByteArray& file);
        bool operator==(const Metadata&) const = default;
    };

    struct Progress {
        qint64 bytesTransferred = 0;
        qint64 totalBytesCount = 0;
    };

    virtual ~FileStore() = default;

    virtual Task<Metadata> GetMetadata(QString path) = 0;
    /// `onProgress` is called until the task ends or is cancelled.
    virtual Task<QByteArray> Download(QString path, std::function<void(Progress)> onProgress) = 0;
};

} // namespace Platform
