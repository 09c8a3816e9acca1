#pragma once

namespace Vorlane {

/// Something that can be compared with a remote copy and pushed to it.
class ISyncable {
public:
    virtual ~ISyncable() = default;

    virtual bool IsSynced() const = 0;
    virtual void Sync(bool silent) = 0;
};

} // namespace Vorlane
