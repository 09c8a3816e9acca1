#pragma once

#include "Platform/Data/JsonTree.h"
#include "Platform/Engine/Event.h"
#include "Platform/Services/Local/SqliteDatabase.h"

#include <optional>

/// What the local services keep across runs, in one database in the device's data folder.
namespace Platform::LocalStore {

inline constexpr auto fileName = "LocalServices.sqlite";
/// How many entries a journal keeps before it drops its oldest.
inline constexpr int journalCapacity = 2000;

/// Another run of the app has the data folder: whatever one of them saved, the other would overwrite.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Opens the store, which keeps the data folder for this run alone until the run ends, or the process does, however
/// it ends. Throws DataFolderInUse when another run has it. Any other use opens the store just as well.
void Claim();

/// Whether the disk has stopped taking what the store writes, as a full disk does: from then on, what the store holds
/// lives on in memory alone.
bool KeepsNothing();
/// Whether `KeepsNothing` is for want of room on the disk, rather than for a file or a path that the store cannot use,
/// such as one too long for it.
bool TheDiskIsFull();
/// Raised once a run, when `KeepsNothing` turns true.
inline Event<> SavingFailed;

SqliteDatabase& Database();

std::optional<QString> Value(const QString& key);
void SetValue(const QString& key, const QString& value);
/// A random identifier, drawn at its first use and kept from then on.
QString Identifier(const QString& key);

struct JournalEntry {
    QString name;
    JsonTree details;
};

/// Adds to a journal, which stands for what a server has been sent. Like a lost report, a failure goes unnoticed.
void Record(const QString& journal, const QString& name, const JsonTree& details);
/// Oldest first.
std::vector<JournalEntry> Journal(const QString& journal);

} // namespace Platform::LocalStore
