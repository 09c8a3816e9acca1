// Apart from the rest of `Folder`, since the bundle packer builds that without the engine that these waits need.

#include "Platform/Device/Folder.h"
#include "Platform/Engine/Waits.h"

#include <memory>
#include <optional>

namespace Platform {
namespace {

/// Landed, or failed with its error; neither while the write is under way.
using Outcome = std::optional<std::optional<FileError>>;

Task<> Landing(std::shared_ptr<Outcome> outcome)
{
    co_await WaitUntil([outcome] { return outcome->has_value(); });
    if (const std::optional<FileError>& error = **outcome)
        throw *error;
}

} // namespace

Task<> Folder::WriteAsync(const QString& name, QByteArray bytes) const
{
    // Shared with the handlers, since a run that ends calls neither, and takes the routine that waits with it.
    const auto outcome = std::make_shared<Outcome>();
    WriteLater(
        name, std::move(bytes), [outcome](const FileError& error) { *outcome = error; },
        [outcome] { outcome->emplace(); });
    return Landing(outcome);
}

} // namespace Platform
