#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Platform {

/// The bytes are not a whole, well-formed bundle.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An archive of named assets. It holds data only, never code or templates.
///
/// A file is the text "VLB1", the SHA-256 of the body, and the body. The body is a sequence of entries, each one byte
/// for the kind, then the UTF-8 name and the data, both behind their length as a little-endian 32-bit number.
class Bundle {
public:
    enum class Kind : std::uint8_t { Picture, Sound, Object };

    /// No bundle may be larger. The largest that the app ships, of music, is some 650 KB, while checking a file of a
    /// few hundred megabytes would hold a frame for seconds; so a larger one is refused before it is read.
    static constexpr qint64 maxFileSize = 16 * 1024 * 1024;

    struct Entry {
        Kind kind = Kind::Picture;
        QString name;
        QByteArray data;

        bool operator==(const Entry&) const = default;
    };

    Bundle() = default;
    explicit Bundle(std::vector<Entry> content);

    /// Safe for any input: throws BundleError unless `file` is intact and no larger than `maxFileSize`.
    [[nodiscard]] static Bundle Parse(const QByteArray& file);
    [[nodiscard]] QByteArray Serialize() const;
    /// Puts the header in front of a body.
    [[nodiscard]] static QByteArray Seal(const QByteArray& body);

    [[nodiscard]] std::span<const Entry> Entries() const { return entries; }
    [[nodiscard]] bool Contains(const QString& name) const;

private:
    std::vector<Entry> entries;
};

} // namespace Platform
