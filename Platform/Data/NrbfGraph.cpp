/*
 * Parses an object stream into a graph: a table of objects by id, and the id of the root. Parser
 * reads the header, then record after record up to the end mark, and at last checks that each
 * reference leads to an object. It decides what must come next, while Input takes the bytes and
 * fails when too few are left. Nested objects go into the same table and leave a reference in
 * their place, so the result is flat however the stream was nested. Limits on depth, names, array
 * lengths and nulls bound what a short stream can ask for.
 */
#include "Platform/Data/NrbfGraph.h"

#include "Platform/Data/DataError.h"

#include <QList>
#include <QtEndian>

#include <algorithm>
#include <bit>

namespace Platform::Nrbf {

namespace {

// Nested objects make ReadObject, Fill and ReadValues call each other, so this bounds the stack.
// Objects linked by references do not count.
constexpr int maxDepth = 64;
constexpr int maxRank = 32;
constexpr qsizetype maxNameLength = 4096;
/// Room for the unused capacity of lists, which a few bytes describe.
constexpr std::int64_t spareNulls = 65536;

/// Takes the little-endian values of the format off the front of the input.
class Input {
public:
    explicit Input(QByteArrayView bytes) : rest(bytes) {}

    // The result is a view into the stream, not a copy. The size is checked first because first
    // and sliced require a count within range; callers never pass a negative one.
    QByteArrayView Take(std::int64_t count)
    {
        if (count > rest.size())
            Fail("it ends too early");
        const QByteArrayView taken = rest.first(count);
        rest = rest.sliced(count);
        return taken;
    }

    // An enum is read as its underlying integer, so the result may be a value without a name; the
    // callers check for that.
    template <class T>
    T Read()
    {
        if constexpr (std::is_enum_v<T>)
            return static_cast<T>(Read<std::underlying_type_t<T>>());
        else
            return qFromLittleEndian<T>(Take(sizeof(T)).data());
    }

    int ReadCount()
    {
        const auto count = Read<std::int32_t>();
        if (count < 0)
            Fail("a length is negative");
        return count;
    }

    // The bytes 0xAC 0x02 give 44 and 2 shifted by 7, which is 256, so the length is 300. Five
    // bytes carry 35 bits, enough for a 32-bit length; a fifth byte that still announces more
    // fails.
    QString ReadText()
    {
        constexpr int maxLengthBytes = 5;
        std::int64_t length = 0;
        for (int index = 0; index < maxLengthBytes; ++index) {
            const auto byte = Read<std::uint8_t>();
            length |= std::int64_t{byte & ~lengthContinues} << (index * lengthBitsPerByte);
            if ((byte & lengthContinues) == 0)
                return QString::fromUtf8(Take(length));
        }
        Fail("the length of a text does not end");
    }

    QString ReadName()
    {
        QString name = ReadText();
        if (name.size() > maxNameLength)
            Fail("a name is too long");
        return name;
    }

    Value ReadPrimitive(PrimitiveType type)
    {
        using enum PrimitiveType;
        switch (type) {
        case Boolean: return Read<std::uint8_t>() != 0;
        case Byte: return ReadInteger<std::uint8_t>();
        case SByte: return ReadInteger<std::int8_t>();
        case Int16: return ReadInteger<std::int16_t>();
        case UInt16: return ReadInteger<std::uint16_t>();
        case Int32: return ReadInteger<std::int32_t>();
        case UInt32: return ReadInteger<std::uint32_t>();
        // Unsigned 64-bit values are kept by their bits, so those from 2 to the power of 63 up
        // appear negative.
        case Int64:
        case UInt64: return ReadInteger<std::int64_t>();
        case Char: return ReadCodePoint();
        case Single: return double{Read<float>()};
        case Double: return Read<double>();
        // A decimal is stored as text; digits beyond the precision of a double are lost.
        case Decimal: return ReadText().toDouble();
        case TimeSpan: return Platform::TimeSpan::FromTicks(Read<std::int64_t>());
        case DateTime: return ReadDate();
        }
        // Reached for a byte that names no type, since the switch has no default.
        Fail("a primitive type is unknown");
    }

private:
    template <class T>
    std::int64_t ReadInteger()
    {
        return Read<T>();
    }

    /// The leading ones of the first byte of a UTF-8 character count its bytes.
    std::int64_t ReadCodePoint()
    {
        // 0xE2 is 11100010 and starts a character of three bytes. An ASCII byte has no leading
        // ones but still takes one byte, and with no input left the length of 1 lets Take report
        // the early end.
        const int length = rest.isEmpty() ? 1 : std::max(1, std::countl_one(static_cast<std::uint8_t>(rest.front())));
        return QString::fromUtf8(Take(length)).toUcs4().value(0);
    }

    Platform::DateTime ReadDate()
    {
        const auto bits = Read<std::uint64_t>();
        // The fourth kind is a local time within the hour that repeats when the clocks go back.
        const auto kind = std::min(static_cast<DateTimeKind>(bits >> dateKindShift), DateTimeKind::Local);
        // The mask keeps the lower 62 bits; with the kind left in, the ticks would be far off.
        return Platform::DateTime::FromTicks(static_cast<std::int64_t>(bits & ((1ULL << dateKindShift) - 1)), kind);
    }

    QByteArrayView rest;
};

class Parser {
public:
    // The input is only a view, so the stream must outlive the parser. A stream of 1000 bytes may
    // describe 66536 nulls in all.
    explicit Parser(const QByteArray& stream) : input(stream), nullsLeft(stream.size() + spareNulls) {}

    // Can be called once, as it moves the graph out.
    Graph Parse() &&
    {
        ReadHeader();
        for (RecordType type = NextRecordType(); type != RecordType::MessageEnd; type = NextRecordType())
            ReadObject(type);

        // The root is checked like any reference. This has to wait for the end, because a
        // reference may come before the object it names.
        references.push_back(graph.root.id);
        if (!std::ranges::all_of(references, [this](ObjectId id) { return graph.objects.contains(id); }))
            Fail("a reference leads nowhere");
        return std::move(graph);
    }

private:
    void ReadHeader()
    {
        if (input.Read<RecordType>() != RecordType::SerializedStreamHeader)
            Fail("it has no header");
        graph.root.id = input.Read<ObjectId>();
        // Read and dropped, so that the version is read from the right place.
        input.Read<ObjectId>(); // Only remote calls have a header object.
        if (input.Read<std::int32_t>() != majorVersion || input.Read<std::int32_t>() != 0)
            Fail("its version is unknown");
    }

    /// A library may be declared ahead of any record.
    RecordType NextRecordType()
    {
        auto type = input.Read<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = input.Read<RecordType>()) {
            const auto id = input.Read<ObjectId>();
            libraries[id] = input.ReadName();
        }
        return type;
    }

    Reference ReadObject(RecordType type)
    {
        if (++depth > maxDepth)
            Fail("it is nested too deeply");
        const auto id = input.Read<ObjectId>();
        // The entry is made before it is filled, and filling may add nested objects to the table,
        // so the table must be of a kind that does not move its elements when it grows.
        const auto [entry, isNew] = graph.objects.try_emplace(id);
        if (!isNew)
            Fail("two objects share an id");
        Fill(entry->second, type);
        --depth;
        return {id};
    }

    void Fill(Object& object, RecordType type)
    {
        using enum RecordType;
        switch (type) {
        case BinaryObjectString: object.text = input.ReadText(); break;
        // Such a record names an earlier object of the same class instead of describing the class
        // again.
        case ClassWithId: ReadMembers(object, ClassOf(input.Read<ObjectId>())); break;
        case SystemClassWithMembers:
        case ClassWithMembers:
        case SystemClassWithMembersAndTypes:
        case ClassWithMembersAndTypes: ReadMembers(object, ReadClassInfo(type)); break;
        case ArraySingleObject:
        case ArraySingleString: ReadElements(object, input.ReadCount(), std::nullopt); break;
        case ArraySinglePrimitive: {
            // Read in a statement of its own, because the count comes before the type in the
            // stream and the order in which arguments are evaluated is not fixed.
            const int count = input.ReadCount();
            ReadElements(object, count, input.Read<PrimitiveType>());
            break;
        }
        case BinaryArray: ReadBinaryArray(object); break;
        default: Fail("a record is unknown or out of place");
        }
    }

    std::shared_ptr<const ClassInfo> ClassOf(ObjectId id) const
    {
        const auto object = graph.objects.find(id);
        // The id may belong to a text or an array, which have no class.
        if (object == graph.objects.end() || !object->second.classInfo)
            Fail("an object is of a class that was not described");
        return object->second.classInfo;
    }

    std::shared_ptr<const ClassInfo> ReadClassInfo(RecordType type)
    {
        using enum RecordType;
        auto info = std::make_shared<ClassInfo>();
        info->name = input.ReadName();
        const int count = input.ReadCount();
        for (int index = 0; index < count; ++index)
            info->memberNames.push_back(input.ReadName().toStdString());

        if (type == ClassWithMembersAndTypes || type == SystemClassWithMembersAndTypes) {
            // The type bytes of all members come first and their details follow in the same order.
            // For a primitive and a string member that is 00 01, then one byte for the type of the
            // primitive.
            for (const char binaryType : input.Take(count))
                info->memberPrimitives.push_back(ReadTypeDetails(static_cast<BinaryType>(binaryType)));
        }
        // A record without types leaves the list empty. Filling it up with none gives one entry
        // for each member, which ReadMembers takes as the number of values to read.
        info->memberPrimitives.resize(count);

        // System classes carry no library id, so their library stays empty.
        if (type == ClassWithMembersAndTypes || type == ClassWithMembers) {
            const auto library = libraries.find(input.Read<ObjectId>());
            if (library == libraries.end())
                Fail("a class is from a library that was not declared");
            info->library = library->second;
        }
        return info;
    }

    /// Only a primitive type is worth keeping: every other value says for itself what it is.
    std::optional<PrimitiveType> ReadTypeDetails(BinaryType type)
    {
        using enum BinaryType;
        if (type > PrimitiveArray)
            Fail("a member type is unknown");
        if (type == Primitive)
            return input.Read<PrimitiveType>();
        // These details are dropped but must be taken, or the next read would start in the middle
        // of them.
        if (type == PrimitiveArray)
            input.Read<PrimitiveType>();
        if (type == SystemClass || type == Class)
            input.ReadName();
        if (type == Class)
            input.Read<ObjectId>();
        return std::nullopt;
    }

    void ReadMembers(Object& object, std::shared_ptr<const ClassInfo> info)
    {
        // Set before the values are read, so that a nested object of the same class, such as the
        // next node of a list, can already find the class through ClassOf.
        object.classInfo = std::move(info);
        const auto& primitives = object.classInfo->memberPrimitives;
        // Goes by the number of values so far rather than a counter, because a run of nulls fills
        // several members at once.
        while (object.values.size() < primitives.size())
            ReadValues(object.values, std::ssize(primitives), primitives[object.values.size()]);
    }

    void ReadElements(Object& array, std::int64_t count, std::optional<PrimitiveType> primitive)
    {
        // The array grows with what is read and reserves nothing up front, so a large count alone
        // takes no memory.
        while (std::ssize(array.values) < count)
            ReadValues(array.values, count, primitive);
    }

    /// An array of several dimensions is kept as the flat sequence of its elements.
    void ReadBinaryArray(Object& array)
    {
        const auto type = input.Read<BinaryArrayType>();
        const int rank = input.ReadCount();
        if (type > BinaryArrayType::RectangularOffset || rank < 1 || rank > maxRank)
            Fail("an array has an unknown form");

        std::int64_t count = 1;
        for (int dimension = 0; dimension < rank; ++dimension) {
            count *= input.ReadCount();
            // Checked after each factor: both factors are below 2 to the power of 31, so the
            // product cannot overflow 64 bits. Lengths of 3 and 4 give 12 elements, and 65536 by
            // 65536 is refused.
            if (!std::in_range<std::int32_t>(count))
                Fail("an array is too long");
        }
        if (type >= BinaryArrayType::SingleOffset)
            input.Take(rank * std::int64_t{sizeof(std::int32_t)}); // The lower bounds.
        ReadElements(array, count, ReadTypeDetails(input.Read<BinaryType>()));
    }

    /// Appends one value, or a run of nulls, to `values`, which is complete at `total`.
    void ReadValues(std::vector<Value>& values, std::int64_t total, std::optional<PrimitiveType> primitive)
    {
        // Values of a declared primitive type follow one another without a record type in front.
        if (primitive) {
            values.push_back(input.ReadPrimitive(*primitive));
            return;
        }

        using enum RecordType;
        switch (const RecordType type = NextRecordType()) {
        case ObjectNull: AppendNulls(values, total, 1); break;
        case ObjectNullMultiple256: AppendNulls(values, total, input.Read<std::uint8_t>()); break;
        case ObjectNullMultiple: AppendNulls(values, total, input.ReadCount()); break;
        case MemberPrimitiveTyped: values.push_back(input.ReadPrimitive(input.Read<PrimitiveType>())); break;
        // The id is also noted for the check at the end of Parse.
        case MemberReference: values.emplace_back(Reference{references.emplace_back(input.Read<ObjectId>())}); break;
        default: values.emplace_back(ReadObject(type));
        }
    }

    // Both limits are tested before the list grows: the nulls left for the whole stream, and the
    // room in this list. With 7 of 10 values present, a run of 4 fails.
    void AppendNulls(std::vector<Value>& values, std::int64_t total, int count)
    {
        nullsLeft -= count;
        if (nullsLeft < 0 || std::ssize(values) + count > total)
            Fail("a run of nulls is too long");
        values.resize(values.size() + count);
    }

    Input input;
    Graph graph;
    std::map<ObjectId, QString> libraries;
    std::vector<ObjectId> references;
    std::int64_t nullsLeft;
    int depth = 0;
};

} // namespace

// Names and values run in parallel, so the position of the name is that of the value. The exact
// name comes first, then the first one that ends in "+" and the name: "id" finds "Base+id" but not
// "Base+grid". The object must have a class, which texts and arrays do not.
const Value* Object::FindMember(std::string_view name) const
{
    const std::vector<std::string>& names = classInfo->memberNames;
    auto member = std::ranges::find(names, name);
    if (member == names.end()) {
        const std::string inherited = "+" + std::string(name);
        member = std::ranges::find_if(names, [&](const std::string& each) { return each.ends_with(inherited); });
    }
    return member == names.end() ? nullptr : &values[member - names.begin()];
}

Graph ParseGraph(const QByteArray& stream)
{
    return Parser(stream).Parse();
}

void Fail(const QString& fault)
{
    throw DataError("The object stream cannot be read: " + fault);
}

} // namespace Platform::Nrbf
