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

    struct Entry {
        Kind kind = Kind::Picture;
        QString name;
        QByteArray data;

        bool operator==(const Entry&) const = default;
    };

    Bundle() = default;
    explicit Bundle(std::vector<Entry> content);

    /// Safe for any input: throws BundleError unless `file` is intact.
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
