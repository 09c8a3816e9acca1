#include "Platform/Device/Preferences.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Waits.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>

namespace Platform {
namespace {

constexpr auto fileName = "preferences.json";
constexpr auto damagedFileName = "preferences.json.damaged";

/// The SHA-256 of the other members, which tells a damaged file from one that merely still parses. Files of older
/// builds have none.
constexpr auto checksumKey = "#sha256";

QString ChecksumOf(QJsonObject values)
{
    values.remove(checksumKey);
    const QByteArray text = QJsonDocument(values).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

QJsonObject Parse(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!document.isObject())
        throw std::invalid_argument(error.error == QJsonParseError::NoError ? "not a JSON object"
                                                                            : error.errorString().toStdString());
    QJsonObject values = document.object();
    if (values.contains(checksumKey) && values.value(checksumKey).toString() != ChecksumOf(values))
        throw std::invalid_argument("its checksum does not match");
    // No key of a preference begins as the checksum's does, so such a key is the checksum's own name garbled, and
    // without it the file would pass for one of an older build.
    if (std::ranges::any_of(values.keys(),
                            [](const QString& key) { return key.startsWith('#') && key != checksumKey; }))
        throw std::invalid_argument("the name of its checksum is garbled");
    values.remove(checksumKey);
    return values;
}

struct Stored {
    QJsonObject values;
    /// Nothing was read, though a file was there.
    bool lost = false;
    /// Nothing had the file's name.
    bool absent = false;
};

Stored Load(const Folder& folder)
{
    QByteArray bytes;
    try {
        // A link that leads nowhere, or round in a loop, stands where a file was.
        if (const QFileInfo file(folder.PathOf(fileName)); !file.exists() && !file.isSymLink())
            return {.absent = true};
        bytes = folder.Read(fileName, Folder::largestRecord);
        return {Parse(bytes)};
    } catch (const DamagedFile& damage) {
        Log::Warning(QString("The preferences start afresh. ") + damage.what());
        try {
            folder.SetAside(fileName);
        } catch (const FileError& error) {
            Log::Warning(error.what());
        }
    } catch (const FileError& error) {
        Log::Warning(QString("The preferences start afresh. ") + error.what());
    } catch (const std::invalid_argument& damage) {
        Log::Warning(folder.PathOf(fileName) + " is damaged, and the preferences start afresh: " + damage.what());
        try {
            if (!bytes.isEmpty())
                folder.Write(damagedFileName, bytes);
        } catch (const FileError& error) {
            Log::Warning(error.what());
        }
    }
    return {.lost = true};
}

/// Keeps the values in memory and the file in step with them. The changes of one frame, such as the many that the end
/// of a game makes, are written together at its end, or at a pause that comes first; without a running engine, each at
/// once.
class PreferenceFile : public QObject {
public:
    // At once, and again if the last write was left to the writing thread: the run that would hear of its failure
    // is ending.
    ~PreferenceFile() override
    {
        if (std::exchange(handedOver, false))
            isStored = false;
        Store();
    }

    [[nodiscard]] QJsonValue Get(const QString& key) const { return stored.values.value(key); }
    [[nodiscard]] bool WereLost() const { return stored.lost; }
    [[nodiscard]] bool WereAbsent() const { return stored.absent; }

    /// An undefined value removes the key.
    void Set(const QString& key, const QJsonValue& value)
    {
        if (Get(key) == value && isStored)
            return;
        stored.values.insert(key, value);
        isStored = false;
        if (!Engine::Exists())
            Store();
        else if (!storing.IsRunning())
            storing = StoreAtEndOfFrame();
    }

    /// Hands what has changed to the writing thread now, or stores it at once while no engine runs.
    void StoreNow()
    {
        if (Engine::Exists())
            HandOver();
        else
            Store();
    }

    [[nodiscard]] QByteArray TakeForWriting()
    {
        isStored = true;
        handedOver = false;
        return Contents();
    }

private:
    Task<> StoreAtEndOfFrame()
    {
        co_await EndOfFrameOrPause();
        HandOver();
    }

    void HandOver()
    {
        if (isStored)
            return;
        isStored = true;
        handedOver = true;
        folder.WriteLater(fileName, Contents(), [self = QPointer(this)](const FileError& error) {
            if (self)
                self->OnNotStored(error);
        });
    }

    void Store()
    {
        if (isStored)
            return;
        try {
            folder.Write(fileName, Contents());
            isStored = true;
        } catch (const FileError& error) {
            OnNotStored(error);
        }
    }

    [[nodiscard]] QByteArray Contents() const
    {
        QJsonObject withChecksum = stored.values;
        withChecksum.insert(checksumKey, ChecksumOf(stored.values));
        return QJsonDocument(withChecksum).toJson();
    }

    void OnNotStored(const FileError& error)
    {
        isStored = false;
        Log::Error(QString("The preferences were not stored. ") + error.what());
    }

    Folder folder = Device::Data();
    Stored stored = Load(folder);
    bool isStored = true;
    bool handedOver = false;
    Task<> storing;
};

} // namespace

bool Preferences::WereLost()
{
    return PerRun<PreferenceFile>().WereLost();
}

bool Preferences::WereAbsent()
{
    return PerRun<PreferenceFile>().WereAbsent();
}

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

void Preferences::StoreNow()
{
    PerRun<PreferenceFile>().StoreNow();
}

QString Preferences::FileName()
{
    return fileName;
}

QByteArray Preferences::TakeForWriting()
{
    return PerRun<PreferenceFile>().TakeForWriting();
}

} // namespace Platform
