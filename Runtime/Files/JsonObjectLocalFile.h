#pragma once

#include "Platform/Data/Json.h"
#include "Runtime/Files/SavedFile.h"

#include <concepts>
#include <optional>

namespace Vorlane {

/// What every `JsonObjectLocalFile` does, whatever it holds.
class JsonFile : public SavedFile {
public:
    /// With `base64Enc` the file holds the JSON encrypted, otherwise as it is.
    JsonFile(QString name, bool base64Enc) : SavedFile(std::move(name)), base64Encode(base64Enc) {}

    /// Saves a text that is JSON already. A failure is logged and thrown.
    void Save(const QString& json) const;
    /// The same on the writing thread, so that the frame does not wait for the disk. A failure is logged, and one that
    /// shows at once is thrown as well; `landed` is called once the text is written.
    void SaveInBackground(const QString& json, const std::function<void()>& landed) const;
    /// The same, with the preferences written once the text has landed, and not at all when it fails: see
    /// `SaveJournal::WriteBeforePreferences`.
    void SaveBeforePreferences(const QString& json, const std::function<void()>& failed) const;

protected:
    /// `check` runs on what was read, and throws for what its owner cannot use: such a file is damaged too.
    void Read(Slot value, const std::function<void()>& check = {}) const;

private:
    [[nodiscard]] QByteArray Encode(const QString& json) const;

    bool base64Encode;
};

/// One `T` as JSON in the persistent-data folder.
template <class T>
class JsonObjectLocalFile : public JsonFile {
public:
    using JsonFile::JsonFile;
    using JsonFile::Save;

    /// A failure is logged and thrown.
    void Save(const T& object) const
        requires(!std::same_as<T, QString>)
    {
        Save(ToJson(object));
    }

    /// Throws when the file is missing, cannot be read or is damaged.
    T Load() const
    {
        T object{};
        Read(Slot::Of(object));
        return object;
    }

    /// What `use` makes of the object, which throws for one that its owner cannot use; the file is then damaged, and
    /// is kept aside as for content that does not decipher.
    template <std::invocable<const T&> Use>
    std::invoke_result_t<Use, const T&> Load(Use use) const
    {
        T object{};
        std::optional<std::invoke_result_t<Use, const T&>> made;
        Read(Slot::Of(object), [&] { made.emplace(use(object)); });
        return std::move(*made);
    }
};

} // namespace Vorlane
