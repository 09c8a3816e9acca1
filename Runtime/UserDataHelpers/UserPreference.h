#pragma once

#include "Platform/Data/DateTime.h"
#include "Platform/Data/Record.h"
#include "Runtime/Files/ISyncable.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::UserDataHelpers {

/// One setting inside a user record, with its own state of synchronisation. The time stamps are local.
template <class T>
class UserPreference : public ISyncable {
public:
    using TypeArgument = T;

    explicit UserPreference(T newValue = {}) { UpdateValue(std::move(newValue)); }

    /// Stores the value and synchronises it; assigning to `value` does neither.
    void UpdateValue(T newValue)
    {
        value = std::move(newValue);
        valueUpdatedTimestamp = DateTime::Now();
        Sync(true);
    }

    bool IsSynced() const final { return value == lastSyncedValue; }

    void Sync(bool /*silent*/) final
    {
        lastSyncedValue = value;
        lastSyncTimestamp = DateTime::Now();
    }

    T value{};
    T lastSyncedValue{};
    DateTime valueUpdatedTimestamp;
    DateTime lastSyncTimestamp;

    RECORD_FIELDS(value, lastSyncedValue, valueUpdatedTimestamp, lastSyncTimestamp)
};

} // namespace Vorlane::UserDataHelpers
