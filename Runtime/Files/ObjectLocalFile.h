#pragma once

#include "Platform/Data/Shape.h"
#include "Runtime/Files/SavedFile.h"

#include <memory>

namespace Vorlane {

/// What every `ObjectLocalFile` does, whatever it holds.
class ObjectFile : public SavedFile {
public:
    using SavedFile::SavedFile;

    /// A save that fails is always logged; while this is set it is not thrown.
    bool toleratesSaveErrors = false;

protected:
    bool Read(Slot record) const;
    /// `Read`, with a file that cannot be opened logged like a damaged one.
    bool TryRead(Slot record) const;
    /// A record that the game goes on with is made into bytes at the end of the frame, as it then stands, and `owner`
    /// keeps it alive until then: several saves of one frame make it once.
    void Write(Slot record, std::shared_ptr<const void> owner);
};

/// One `SaveableUserProperty` record as a binary object stream in the persistent-data folder.
///
/// The file object that loads or creates a record owns it, and gives it a descriptor of the same file to save through.
template <class T>
class ObjectLocalFile : public ObjectFile {
public:
    using TypeArgument = T;

    explicit ObjectLocalFile(QString name = {}) : ObjectFile(std::move(name)) {}

    /// False, with `instance` unchanged, when the file is missing or damaged. Throws `FileError` when it cannot be
    /// opened.
    bool Load() { return LoadWith(&ObjectLocalFile::Read); }

    /// Starts a fresh record, which is not saved yet.
    void Create()
    {
        Adopt(std::make_shared<T>());
        instance->OnCreated();
    }

    /// Leaves a record in `instance` whatever the state of the file. True when it is a fresh one.
    bool LoadOrCreate()
    {
        if (LoadWith(&ObjectLocalFile::TryRead))
            return false;
        Create();
        return true;
    }

    /// A failure is logged and thrown.
    void Save() { Write(Slot::Of(*instance), owned ? owned : self.lock()); }

    void ListFields(auto& fields) { fields(FIELDS(instance, localRelativeFileName, internalFileLocation)); }

    T* instance = nullptr;

private:
    bool LoadWith(bool (ObjectFile::*read)(Slot) const)
    {
        auto record = std::make_shared<T>();
        if (!(this->*read)(Slot::Of(*record)))
            return false;
        Adopt(std::move(record));
        return true;
    }

    // The stored descriptor is replaced, so that the content of a file never decides where the next save goes.
    void Adopt(std::shared_ptr<T> record)
    {
        owned = std::move(record);
        instance = owned.get();
        instance->objectFile = ObjectLocalFile(localRelativeFileName);
        instance->objectFile.instance = instance;
        instance->objectFile.self = owned;
    }

    std::shared_ptr<T> owned;
    /// In the record's own descriptor, which must not keep it alive.
    std::weak_ptr<T> self;
};

} // namespace Vorlane
