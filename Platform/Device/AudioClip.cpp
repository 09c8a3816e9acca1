/*
 * Turns recorded bytes into clips of known length and keeps loaded sounds for the rest of the run.
 * The leading four bytes choose the WAV or the Ogg reader, and a reader that finds no length
 * answers with nothing, which becomes an exception. Both fetch their numbers through one
 * bounds-checked helper.
 */
#include "Platform/Device/AudioClip.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/PerRun.h"

#include <QtEndian>

#include <map>
#include <optional>

// Lengths are read from the headers, since the decoders only work while an output device is open.

namespace Platform {
namespace {

struct LoadedClips {
    std::map<QString, AudioClip> byName;
};

/// The little-endian number at `offset`, or 0 when it does not lie within the bytes.
template <typename T>
T NumberAt(const QByteArray& bytes, qsizetype offset)
{
    // Taking the size from the total cannot overflow; with fewer bytes than T it goes negative and
    // no offset fits.
    const bool fits = offset >= 0 && offset <= bytes.size() - qsizetype{sizeof(T)};
    return fits ? qFromLittleEndian<T>(bytes.constData() + offset) : 0;
}

std::optional<double> WavLength(const QByteArray& bytes)
{
    constexpr qsizetype firstChunk = 12;
    constexpr qsizetype tagSize = 4;
    constexpr qsizetype chunkHeaderSize = 8;
    constexpr qsizetype byteRateInFormat = 8;

    quint32 bytesPerSecond = 0;
    for (qsizetype chunk = firstChunk; chunk + chunkHeaderSize <= bytes.size();) {
        const QByteArray tag = bytes.sliced(chunk, tagSize);
        const qsizetype size = NumberAt<quint32>(bytes, chunk + tagSize);
        const qsizetype content = chunk + chunkHeaderSize;
        if (tag == "fmt ")
            bytesPerSecond = NumberAt<quint32>(bytes, content + byteRateInFormat);
        // A data chunk counts only once the byte rate is known: 88200 bytes at 44100 per second
        // make 2 seconds.
        if (tag == "data" && bytesPerSecond > 0 && content + size <= bytes.size())
            return static_cast<double>(size) / bytesPerSecond;
        // Odd content is followed by a padding byte that its size leaves out: 5 bytes move on by 8
        // + 5 + 1 = 14.
        chunk = content + size + size % 2;
    }
    return std::nullopt;
}

std::optional<double> OggLength(const QByteArray& bytes)
{
    constexpr qsizetype sampleRateInHeader = 12;
    constexpr qsizetype sampleCountInPage = 6;

    const qsizetype header = bytes.indexOf("\1vorbis");
    const auto sampleRate = NumberAt<quint32>(bytes, header + sampleRateInHeader);
    // The last page holds the running total of samples: 96000 at a rate of 48000 make 2 seconds.
    const auto sampleCount = NumberAt<qint64>(bytes, bytes.lastIndexOf("OggS") + sampleCountInPage);
    if (header < 0 || sampleRate == 0 || sampleCount <= 0)
        return std::nullopt;
    return static_cast<double>(sampleCount) / sampleRate;
}

} // namespace

AudioClip AudioClip::FromBytes(const QString& name, const QByteArray& bytes)
{
    std::optional<double> length;
    if (bytes.startsWith("RIFF"))
        length = WavLength(bytes);
    else if (bytes.startsWith("OggS"))
        length = OggLength(bytes);
    if (!length)
        throw std::invalid_argument(name.toStdString() + " is no WAV or Ogg Vorbis recording");

    AudioClip clip;
    clip.name = name;
    clip.bytes = bytes;
    clip.length = *length;
    return clip;
}

AudioClip AudioClip::Load(const QString& name)
{
    // The lookup inserts an empty clip; if loading throws, it stays empty and the next call tries
    // again.
    AudioClip& clip = PerRun<LoadedClips>().byName[name];
    if (!clip)
        clip = FromBytes(name, Device::Content().Subfolder("Sounds").Read(name + ".wav"));
    return clip;
}

} // namespace Platform
