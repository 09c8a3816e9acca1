#include "Platform/Data/ObjectStream.h"

#include "Platform/Data/Nrbf.h"

#include <QtEndian>

#include <gmock/gmock.h>

#include <map>

namespace Garden {
namespace {

using namespace Platform;
using namespace Platform::Nrbf;
using enum RecordType;
using testing::HasSubstr;
using testing::ThrowsMessage;

NAMED_ENUM(Season, Spring, Autumn = 7);
NAMED_ENUM(Soil, Sand, Clay);

struct Plant {
    QString name = {};
    std::optional<int> height = {};
    Season sown = Season::Spring;
    std::vector<Plant> shoots = {};

    bool operator==(const Plant&) const = default;
    RECORD_FIELDS(name, height, sown, shoots)
};

struct Bed {
    bool watered = false;
    std::int64_t seeds = 0;
    float width = 0;
    double length = 0;
    DateTime dug;
    TimeSpan sunshine;
    std::optional<Soil> soil;
    std::variant<Season, Soil> theme;
    std::vector<int> rows{9};
    std::vector<QString> notes;
    std::vector<std::shared_ptr<Plant>> plants;
    std::map<Season, std::shared_ptr<Plant>> best;
    std::map<QString, DateTime> visits;
    Bed* self = nullptr;

    RECORD_FIELDS(watered, seeds, width, length, dug, sunshine, soil, theme, rows, notes, plants, best, visits, self)
};

struct Binder : TypeBinder {
    QString OwnLibraryName() const override { return "Lib, Version=2.0.0.0"; }
    QString BindToType(const QString& name) const override { return QString(name).replace("Yard.", "Garden."); }
};

template <class T>
T Read(const QByteArray& stream)
{
    T value;
    ReadObjectStream(stream, Slot::Of(value), Binder());
    return value;
}

/// Spells a stream out by hand, following the published format and nothing of the writer.
template <class... Parts>
QByteArray Bytes(const Parts&... parts)
{
    QByteArray bytes;
    const auto append = [&]<class T>(const T& part) {
        if constexpr (std::same_as<T, QByteArray>) {
            bytes += part;
        } else if constexpr (std::is_array_v<T>) {
            bytes += static_cast<char>(std::strlen(part)) + QByteArray(part);
        } else if constexpr (std::is_enum_v<T>) {
            bytes += static_cast<char>(part);
        } else {
            const T littleEndian = qToLittleEndian(part);
            bytes.append(reinterpret_cast<const char*>(&littleEndian), sizeof(T));
        }
    };
    (append(parts), ...);
    return bytes;
}

template <class... Parts>
QByteArray Stream(const Parts&... records)
{
    return Bytes(SerializedStreamHeader, 1, -1, 1, 0, BinaryLibrary, 2, "Lib, Version=2.0.0.0", records..., MessageEnd);
}

/// The root plant with `shoots` as its only member, whose value is to follow.
QByteArray PlantWithShoots()
{
    return Bytes(ClassWithMembersAndTypes, 1, "Garden.Plant", 1, "shoots", BinaryType::Object, 2);
}

Bed FullBed()
{
    const auto rose = std::make_shared<Plant>(Plant{"Rosé", 40, Season::Autumn, {{QString(300, 'x')}}});
    const DateTime spring(2026, 3, 5, 14, 7, 9, DateTimeKind::Local);
    return {true,
            1LL << 40,
            0.1F,
            2.5,
            spring,
            TimeSpan(5, 0, 0),
            Soil::Clay,
            Soil::Clay,
            {1, 2},
            {"a", ""},
            {rose, nullptr},
            {{Season::Autumn, rose}},
            {{"first", spring}}};
}

TEST(ObjectStream, KeepsEveryKindOfFieldAndSharedObjects)
{
    Bed bed = FullBed();
    bed.self = &bed;
    const Bed read = Read<Bed>(WriteObjectStream(Slot::Of(bed), Binder()));

    const auto values = [](const Bed& b) {
        return std::tuple(b.watered, b.seeds, b.width, b.length, b.dug, b.dug.Kind(), b.sunshine, b.soil, b.theme,
                          b.rows, b.notes, *b.plants.at(0), b.plants.at(1), b.visits);
    };
    EXPECT_EQ(values(read), values(bed));
    EXPECT_EQ(read.best.at(Season::Autumn), read.plants[0]);
}

struct Label {
    QString text;
    std::optional<int> size;
    std::vector<Season> seasons;
    Label* self;

    RECORD_FIELDS(text, size, seasons, self)
};

TEST(ObjectStream, WritesThePublishedFormat)
{
    using enum BinaryType;
    const Label label{"Hi", 3, {Season::Autumn, Season::Spring}, const_cast<Label*>(&label)};
    const char nullableInt[] = "System.Nullable`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
                               "PublicKeyToken=b77a5c561934e089]]";
    const char list[] = "System.Collections.Generic.List`1[[Garden.Season, Lib, Version=2.0.0.0]]";
    const QByteArray root =
        Bytes(ClassWithMembersAndTypes, 1, "Garden.Label", 4, "text", "size", "seasons", "self", String, SystemClass,
              SystemClass, Class, nullableInt, list, "Garden.Label", 2, 2, BinaryObjectString, 3, "Hi",
              MemberPrimitiveTyped, PrimitiveType::Int32, 3, MemberReference, 4, MemberReference, 1);
    const QByteArray seasons =
        Bytes(SystemClassWithMembersAndTypes, 4, list, 3, "_items", "_size", "_version", Class, Primitive, Primitive,
              "Garden.Season[]", 2, PrimitiveType::Int32, PrimitiveType::Int32, MemberReference, 5, 2, 0);
    const QByteArray items =
        Bytes(BinaryArray, 5, BinaryArrayType::Single, 1, 2, Class, "Garden.Season", 2, ClassWithMembersAndTypes, -6,
              "Garden.Season", 1, "value__", Primitive, PrimitiveType::Int32, 2, 7, ClassWithId, -7, -6, 0);
    EXPECT_EQ(WriteObjectStream(Slot::Of(label), Binder()).toHex().toStdString(),
              Stream(root, seasons, items).toHex().toStdString());
}

TEST(ObjectStream, ReadsWhatAnotherWriterMightMake)
{
    using enum BinaryType;
    // Members in another order, an unknown one and a base class's; a moved class; another version of the library,
    // declared late; a shared text; a list with spare capacity.
    const QByteArray root =
        Bytes(ClassWithMembersAndTypes, 1, "Yard.Plant", 4, "initial", "shoots", "Base+name", "height", Primitive,
              Object, String, Primitive, PrimitiveType::Char, PrimitiveType::Int16, 2, QByteArray("é"), MemberReference,
              3, MemberReference, 9, std::int16_t{-4});
    const QByteArray list =
        Bytes(SystemClassWithMembersAndTypes, 3, "System.Collections.Generic.List`1[[Yard.Plant, Lib]]", 2, "_size",
              "_items", Primitive, ObjectArray, PrimitiveType::Int32, 1, MemberReference, 4);
    const QByteArray items =
        Bytes(ArraySingleObject, 4, 304, BinaryLibrary, 5, "Lib, Version=1.0.0.0", ClassWithMembers, 6, "Garden.Plant",
              3, "name", "height", "shoots", 5, BinaryObjectString, 9, "Ivy", ObjectNullMultiple256, std::uint8_t{2},
              ObjectNullMultiple, 303);

    EXPECT_EQ(Read<Plant>(Stream(root, list, items)), (Plant{"Ivy", -4, Season::Spring, {{"Ivy"}}}));
}

TEST(ObjectStream, RefusesHostileStreams)
{
    QByteArray nested;
    QByteArray doubling;
    for (int id = 10; id < 5000; id += 2) {
        nested += Bytes(ArraySingleObject, id, 1);
        if (id < 90) {
            doubling += Bytes(ArraySingleObject, id, 2, MemberReference, id + 1, MemberReference, id + 1, ClassWithId,
                              id + 1, 1, id < 88 ? Bytes(MemberReference, id + 2) : Bytes(ObjectNull));
        }
    }

    const std::pair<QByteArray, const char*> cases[] = {
        {"", "ends too early"},
        {Stream(), "leads nowhere"},
        {Stream(ClassWithMembers, 1, "Garden.Weed", 0, 2), "Garden.Weed in place of Garden.Plant"},
        {Stream(SystemClassWithMembers, 1, "Garden.Plant", 0), "in place of"},
        {Stream(ClassWithId, 1, 1), "not described"},
        {Stream(PlantWithShoots(), MemberReference, 8), "leads nowhere"},
        {Stream(PlantWithShoots(), BinaryObjectString, 1, "x"), "share an id"},
        {Stream(PlantWithShoots(), ArraySinglePrimitive, 3, INT32_MAX, PrimitiveType::Byte), "ends too early"},
        {Stream(PlantWithShoots(), ArraySingleObject, 3, INT32_MAX, ObjectNullMultiple, INT32_MAX), "nulls"},
        {Stream(PlantWithShoots(), nested), "too deeply"},
        {Stream(PlantWithShoots(), ArraySingleObject, 3, 1, MemberReference, 1), "too deeply"},
        {Stream(PlantWithShoots(), MemberReference, 10, doubling), "too much for its size"},
    };
    for (const auto& [stream, fault] : cases)
        EXPECT_THAT([&] { Read<Plant>(stream); }, ThrowsMessage<DataError>(HasSubstr(fault)));
}

TEST(ObjectStream, AnswersAnyDamageWithARecordOrAnError)
{
    const QByteArray stream = WriteObjectStream(Slot::Of(FullBed()), Binder());
    for (qsizetype position = 0; position < stream.size(); ++position) {
        EXPECT_THROW(Read<Bed>(stream.first(position)), DataError);

        QByteArray damaged = stream;
        damaged[position] = static_cast<char>(damaged[position] ^ (1 << (position % 8)));
        try {
            Read<Bed>(damaged);
        } catch (const DataError&) {
            // Any other exception fails the test.
        }
    }
}

} // namespace
} // namespace Garden
