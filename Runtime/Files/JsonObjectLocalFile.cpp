#include "Runtime/Files/JsonObjectLocalFile.h"

#include "Runtime/Debug/Debug.h"
#include "Runtime/Files/LocalFileSettings.h"
#include "Runtime/Files/RijndaelManagedEncryption.h"

#include <QStringDecoder>

namespace Vorlane {

void JsonFile::Save(const QString& json) const
{
    try {
        WriteBytes(Encode(json));
    } catch (const std::exception& error) {
        Debug::LogException(error);
        throw;
    }
}

void JsonFile::SaveInBackground(const QString& json, const std::function<void()>& landed) const
{
    try {
        WriteBytesInBackground(Encode(json), landed);
    } catch (const std::exception& error) {
        Debug::LogException(error);
        throw;
    }
}

void JsonFile::SaveBeforePreferences(const QString& json, const std::function<void()>& failed) const
{
    try {
        WriteBytesBeforePreferences(Encode(json), failed);
    } catch (const std::exception& error) {
        Debug::LogException(error);
        throw;
    }
}

QByteArray JsonFile::Encode(const QString& json) const
{
    const QString& salt = LocalFileSettings::instance().Salt;
    return (base64Encode ? RijndaelManagedEncryption::EncryptRijndael(json, salt) : json).toUtf8();
}

void JsonFile::Read(Slot value, const std::function<void()>& check) const
{
    const QString& salt = LocalFileSettings::instance().Salt;
    const QByteArray bytes = ReadBytes();
    try {
        const QString text = QStringDecoder(QStringDecoder::Utf8)(bytes);
        ReadJson(base64Encode ? RijndaelManagedEncryption::DecryptRijndael(text, salt) : text, value,
                 JsonCollections::Append);
        if (check)
            check();
    } catch (const std::exception&) {
        KeepAside(bytes);
        throw;
    }
}

} // namespace Vorlane
