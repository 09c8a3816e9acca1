#include "Platform/Device/Preferences.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Platform {
namespace {

constexpr auto fileName = "preferences.json";
constexpr auto damagedFileName = "preferences.json.damaged";

QJsonObject Load(const Folder& folder)
{
    try {
        if (!folder.Exists(fileName))
            return {};
        const QByteArray bytes = folder.Read(fileName);
        if (const QJsonDocument document = QJsonDocument::fromJson(bytes); document.isObject())
            return document.object();
        if (!bytes.isEmpty())
            folder.Write(damagedFileName, bytes);
        throw FileError(folder.PathOf(fileName), "not a JSON object");
    } catch (const FileError& error) {
        Log::Warning(QString("The preferences start afresh. ") + error.what());
        return {};
    }
}

class PreferenceFile {
public:
    [[nodiscard]] QJsonValue Get(const QString& key) const { return values.value(key); }

    /// An undefined value removes the key.
    void Set(const QString& key, const QJsonValue& value)
    {
        if (Get(key) == value && isStored)
            return;
        values.insert(key, value);
        try {
            folder.Write(fileName, QJsonDocument(values).toJson());
            isStored = true;
        } catch (const FileError& error) {
            isStored = false;
            Log::Error(QString("The preferences were not stored. ") + error.what());
        }
    }

private:
    Folder folder = Device::Data();
    QJsonObject values = Load(folder);
    bool isStored = true;
};

} // namespace

bool Preferences::HasKey(const QString& key)
{
    return !PerRun<PreferenceFile>().Get(key).isUndefined();
}

int Preferences::GetInt(const QString& key, int fallback)
{
    return PerRun<PreferenceFile>().Get(key).toInt(fallback);
}

void Preferences::SetInt(const QString& key, int value)
{
    PerRun<PreferenceFile>().Set(key, value);
}

QString Preferences::GetString(const QString& key, const QString& fallback)
{
    return PerRun<PreferenceFile>().Get(key).toString(fallback);
}

void Preferences::SetString(const QString& key, const QString& value)
{
    PerRun<PreferenceFile>().Set(key, value);
}

void Preferences::DeleteKey(const QString& key)
{
    PerRun<PreferenceFile>().Set(key, QJsonValue::Undefined);
}

} // namespace Platform
