/*
 * Describes a file by its byte count and the SHA-256 of its content.
 */
#include "Platform/Services/Cloud/FileStore.h"

#include "Platform/Data/Crypto.h"

namespace Platform {

FileStore::Metadata FileStore::Metadata::Of(const QByteArray& file)
{
    return {file.size(), Crypto::Sha256(file)};
}

} // namespace Platform
