/*
 * Reads and writes archives whose body is guarded by a checksum. Parsing checks the size, the
 * magic text and the digest before it walks the entries, and any failure throws, so no half-read
 * bundle gets out. Serializing writes the fields in the order in which parsing takes them; a
 * change to one side needs the same change to the other.
 */
#include "Platform/Device/Bundle.h"

#include "Platform/Data/Crypto.h"

#include <QtEndian>

#include <algorithm>

namespace Platform {
namespace {

using Length = quint32_le;

constexpr QByteArrayView magic = "VLB1";
constexpr qsizetype digestSize = 32;

/// Walks through bytes without ever leaving them.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : rest(bytes) {}

    QByteArrayView Rest() const { return rest; }

    // The count is 64 bits wide so that a 32-bit length cannot turn negative. The check comes
    // before the position moves, and a count of 0 gives an empty view.
    QByteArrayView Take(qint64 count)
    {
        if (count > rest.size())
            throw BundleError("The bundle is cut short");
        const QByteArrayView taken = rest.first(count);
        rest = rest.sliced(count);
        return taken;
    }

    QByteArrayView TakeBlock() { return Take(qFromLittleEndian<quint32>(Take(sizeof(Length)).data())); }

    // The byte is compared with the last enumerator, so a kind added after Object must also become
    // the new limit here.
    Bundle::Kind TakeKind()
    {
        const auto kind = static_cast<Bundle::Kind>(Take(1).front());
        if (kind > Bundle::Kind::Object)
            throw BundleError("The bundle holds an unknown kind of asset");
        return kind;
    }

private:
    QByteArrayView rest;
};

void AppendBlock(QByteArray& body, const QByteArray& block)
{
    const Length length(static_cast<quint32>(block.size()));
    body.append(reinterpret_cast<const char*>(&length), sizeof length).append(block);
}

} // namespace

Bundle::Bundle(std::vector<Entry> content) : entries(std::move(content)) {}

Bundle Bundle::Parse(const QByteArray& file)
{
    // Comes first, because hashing takes time in proportion to the size.
    if (file.size() > maxFileSize)
        throw BundleError("The bundle is larger than any bundle may be");
    Reader reader(file);
    if (reader.Take(magic.size()) != magic)
        throw BundleError("The file is not a bundle");
    const QByteArrayView digest = reader.Take(digestSize);
    if (digest != Crypto::Sha256(reader.Rest()))
        throw BundleError("The bundle does not match its checksum");

    std::vector<Entry> content;
    // Braces evaluate their items from left to right, which keeps kind, name and data in file
    // order. A 1-byte name with 3 bytes of data takes 1 + 4 + 1 + 4 + 3 = 13 bytes.
    while (!reader.Rest().empty())
        content.push_back({reader.TakeKind(), QString::fromUtf8(reader.TakeBlock()), reader.TakeBlock().toByteArray()});
    return Bundle(std::move(content));
}

QByteArray Bundle::Serialize() const
{
    QByteArray body;
    for (const Entry& entry : entries) {
        body.append(static_cast<char>(entry.kind));
        AppendBlock(body, entry.name.toUtf8());
        AppendBlock(body, entry.data);
    }
    return Seal(body);
}

QByteArray Bundle::Seal(const QByteArray& body)
{
    return magic.toByteArray() + Crypto::Sha256(body) + body;
}

bool Bundle::Contains(const QString& name) const
{
    return std::ranges::find(entries, name, &Entry::name) != entries.end();
}

} // namespace Platform
