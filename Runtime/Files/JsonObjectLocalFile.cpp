/*
 * Turns JSON text into the bytes of a saved file and back, encrypted or plain. The three saves
 * differ only in how the bytes are written; all encode inside LoggedWrite, so a failed encryption
 * is logged like a failed write. Reading reverses the steps and then lets the owner's check reject
 * the value.
 */
#include "Runtime/Files/JsonObjectLocalFile.h"

#include "Runtime/Debug/Debug.h"
#include "Runtime/Files/LocalFileSettings.h"
#include "Runtime/Files/RijndaelManagedEncryption.h"

#include <QStringDecoder>

#include <concepts>

namespace Vorlane {

namespace {

/// Runs a write, logging what it throws before passing it on.
template <std::invocable Write>
void LoggedWrite(const Write& write)
{
    try {
        write();
    } catch (const std::exception& error) {
        Debug::LogException(error);
        throw;
    }
}

} // namespace

void JsonFile::Save(const QString& json) const
{
    LoggedWrite([&] { WriteBytes(Encode(json)); });
}

void JsonFile::SaveInBackground(const QString& json, const std::function<void()>& landed) const
{
    LoggedWrite([&] { WriteBytesInBackground(Encode(json), landed); });
}

void JsonFile::SaveBeforePreferences(const QString& json, const std::function<void()>& failed) const
{
    LoggedWrite([&] { WriteBytesBeforePreferences(Encode(json), failed); });
}

QByteArray JsonFile::Encode(const QString& json) const
{
    const QString& salt = LocalFileSettings::instance().Salt;
    // Encryption refuses an empty text with std::invalid_argument, while the plain form turns it
    // into zero bytes.
    return (base64Encode ? RijndaelManagedEncryption::EncryptRijndael(json, salt) : json).toUtf8();
}

void JsonFile::Read(Slot value, const std::function<void()>& check) const
{
    const QString& salt = LocalFileSettings::instance().Salt;
    // Outside the try, since a file that could not be read has no content to keep aside.
    const QByteArray bytes = ReadBytes();
    try {
        const QString text = QStringDecoder(QStringDecoder::Utf8)(bytes);
        ReadJson(base64Encode ? RijndaelManagedEncryption::DecryptRijndael(text, salt) : text, value,
                 JsonCollections::Append);
        if (check)
            check();
    } catch (const std::exception&) {
        // The raw bytes are kept, not the decoded text, which may have lost invalid sequences.
        KeepAside(bytes);
        throw;
    }
}

} // namespace Vorlane
