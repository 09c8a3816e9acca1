#include "Platform/Data/Json.h"
#include "Platform/Data/ObjectStream.h"

namespace Platform {

QByteArray WriteObjectStream(Slot record, const TypeBinder&)
{
    return WriteJson(record, JsonLayout::Compact).toUtf8();
}

void ReadObjectStream(const QByteArray& stream, Slot record, const TypeBinder&)
{
    ReadJson(QString::fromUtf8(stream), record, JsonCollections::Replace);
}

} // namespace Platform
