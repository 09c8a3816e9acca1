#pragma once

#include "Runtime/Files/ISyncable.h"
#include "Runtime/Files/ObjectLocalFile.h"

namespace Vorlane {

/// The base of the user record `T`, which saves itself whole in one file. `T` lists `objectFile` as its last field.
/// A record without a remote copy keeps the defaults of `ISyncable` given here.
template <class T>
class SaveableUserProperty : public ISyncable {
public:
    SaveableUserProperty() = default;
    // A copy would save the original.
    SaveableUserProperty(const SaveableUserProperty&) = delete;
    SaveableUserProperty& operator=(const SaveableUserProperty&) = delete;

    /// A failure to write is logged and thrown.
    void Save(bool syncNow = false, bool silent = true)
    {
        OnBeforeSave();
        objectFile.Save();
        if (syncNow)
            Sync(silent);
        OnAfterSave();
    }

    bool IsSynced() const override { return true; }
    void Sync(bool /*silent*/) override {}

    /// For a record that starts afresh, as opposed to one about to be filled from its file.
    virtual void OnCreated() {}
    /// The owner calls this once at start-up, whether the record was loaded or created.
    virtual void OnLoad() {}

    ObjectLocalFile<T> objectFile;

protected:
    virtual void OnBeforeSave() {}
    virtual void OnAfterSave() {}
};

} // namespace Vorlane
