#pragma once

#include <QByteArray>
#include <QString>

namespace Platform {

/// A WAV or Ogg Vorbis recording. Copies share their bytes. A default-made clip is "no clip".
class AudioClip {
public:
    AudioClip() = default;

    /// Throws std::invalid_argument for bytes that are neither format.
    [[nodiscard]] static AudioClip FromBytes(const QString& name, const QByteArray& bytes);
    /// The installed sound "Sounds/<name>.wav", read once per run. Throws when it is missing or damaged.
    [[nodiscard]] static AudioClip Load(const QString& name);

    explicit operator bool() const { return !bytes.isEmpty(); }
    bool operator==(const AudioClip&) const = default;

    [[nodiscard]] const QString& Name() const { return name; }
    [[nodiscard]] const QByteArray& Bytes() const { return bytes; }
    /// In seconds.
    [[nodiscard]] double Length() const { return length; }

private:
    QString name;
    QByteArray bytes;
    double length = 0;
};

} // namespace Platform
