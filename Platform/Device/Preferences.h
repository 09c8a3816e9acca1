#pragma once

#include <QByteArray>
#include <QString>

namespace Platform {

/// Small values kept across runs. Every change is on disk by the end of the frame that made it or by the pause that
/// comes first, or when its call returns while no engine runs; one that cannot be stored is logged and lasts for the
/// run. A key holds a number or a text: read as the other kind, it gives the fallback.
class Preferences {
public:
    /// Whether a file of them was there at the start of this run but could not be read, so that what they held is
    /// gone. Values kept elsewhere may then be worth looking for.
    [[nodiscard]] static bool WereLost();
    /// Whether no file of them was there at the start of this run, as at a first start or after someone removed it.
    [[nodiscard]] static bool WereAbsent();

    [[nodiscard]] static bool HasKey(const QString& key);

    [[nodiscard]] static int GetInt(const QString& key, int fallback = 0);
    static void SetInt(const QString& key, int value);

    [[nodiscard]] static QString GetString(const QString& key, const QString& fallback = {});
    static void SetString(const QString& key, const QString& value);

    static void DeleteKey(const QString& key);

    /// Hands the changes to the writing thread now rather than at the end of the frame (`Folder::WriteLater`), so that
    /// whatever is written or removed after this call lands after them.
    static void StoreNow();

    /// The name of their file in the data folder.
    [[nodiscard]] static QString FileName();
    /// What their file is to hold now, for a caller that writes it itself, together with other files that must change
    /// with it. From here on the values count as stored.
    [[nodiscard]] static QByteArray TakeForWriting();
};

} // namespace Platform
