#include "Runtime/Files/SaveJournal.h"

#include "Platform/Data/Json.h"
#include "Platform/Device/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"
#include "Runtime/Debug/Debug.h"

#include <QScopedValueRollback>

namespace Vorlane {
namespace {

constexpr auto journalName = "SaveJournal";

using Base64ByName = std::map<QString, QString>;

void StoreJournal(const std::map<QString, QByteArray>& files)
{
    if (files.empty())
        return Device::Data().Remove(journalName);
    Base64ByName journal;
    for (const auto& [name, bytes] : files)
        journal[name] = QString::fromLatin1(bytes.toBase64());
    Device::Data().WriteText(journalName, ToJson(journal));
}

} // namespace

SaveJournal& SaveJournal::instance()
{
    return PerRun<SaveJournal>();
}

void SaveJournal::SaveTogether(const std::function<void()>& changes)
{
    {
        const QScopedValueRollback collecting(isCollecting, true);
        changes();
    }
    Commit();
}

void SaveJournal::SaveTogetherOrLog(const std::function<void()>& changes)
{
    try {
        SaveTogether(changes);
    } catch (const FileError& error) {
        Debug::LogException(error);
    }
}

void SaveJournal::Recover()
{
    if (!Device::Data().Exists(journalName))
        return;
    Log::Guard([this] {
        for (const auto& [name, text] : FromJson<Base64ByName>(Device::Data().ReadText(journalName)))
            unwritten[name] = QByteArray::fromBase64(text.toLatin1());
        Commit();
    });
}

QByteArray SaveJournal::Read(const QString& name) const
{
    return unwritten.contains(name) ? unwritten.at(name) : Device::Data().Read(name);
}

void SaveJournal::Write(const QString& name, const QByteArray& bytes)
{
    try {
        // A file that is still in the journal goes through it, or the next start would bring its older content back.
        if (!isCollecting && !unwritten.contains(name))
            return Device::Data().Write(name, bytes);
        unwritten[name] = bytes;
        Commit();
    } catch (const FileError&) {
        WriteFailed.Raise();
        throw;
    }
}

void SaveJournal::Commit()
{
    if (isCollecting || unwritten.empty())
        return;
    StoreJournal(unwritten);

    std::map<QString, QByteArray> failed;
    for (const auto& [name, bytes] : unwritten) {
        try {
            Device::Data().Write(name, bytes);
        } catch (const FileError& error) {
            Debug::LogException(error);
            failed[name] = bytes;
            WriteFailed.Raise();
        }
    }
    StoreJournal(failed);
    unwritten = std::move(failed);
}

} // namespace Vorlane
