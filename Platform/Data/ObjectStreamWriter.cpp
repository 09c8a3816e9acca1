/*
 * Turns a record into a binary object stream: a header, the app's library, then objects from a
 * queue until it is empty, then an end mark. Writing an object puts its simple values in place
 * and, for records and collections, only a reference; the first reference to an object also queues
 * it. The map of ids therefore decides both what is shared and when the work ends, even if objects
 * refer to each other in a circle. Class descriptions are written once and later instances point
 * back to them.
 */
#include "Platform/Data/NrbfTypes.h"
#include "Platform/Data/ObjectStream.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <deque>
#include <string>
#include <tuple>

namespace Platform {

namespace {

using namespace Nrbf;
using Kind = Shape::Kind;

constexpr ObjectId rootId = 1;
constexpr ObjectId libraryId = 2;

/// Which object of the stream a value gives rise to: a list and a map are each stored as several.
enum class Form { Itself, Array, Comparer };

// Holds only views: the name and the value behind the slot must outlive the writing of the member.
struct Member {
    std::string_view name;
    Slot value;
    Form form = Form::Itself;
};

std::int32_t CountOf(Slot collection)
{
    std::int32_t count = 0;
    if (collection.shape->kind == Kind::Map)
        collection.shape->forEachEntry(collection.address, [&](Slot, Slot) { ++count; });
    else
        collection.shape->forEach(collection.address, [&](Slot) { ++count; });
    return count;
}

/// Writes enums and map entries where they stand. Every other object is referred to, and follows once the current one
/// is complete.
class Writer {
public:
    explicit Writer(const TypeBinder& typeBinder) : binder(typeBinder), types(typeBinder) {}

    // Callable only on a temporary, because ids and class descriptions collected for one stream
    // would be wrong in a second.
    QByteArray Write(Slot root) &&
    {
        constexpr ObjectId noHeaderObject = -1;
        constexpr std::int32_t minorVersion = 0;
        Put(RecordType::SerializedStreamHeader, rootId, noHeaderObject, majorVersion, minorVersion);
        Put(RecordType::BinaryLibrary, libraryId, binder.OwnLibraryName());

        // A reference back to the root now finds id 1 and does not queue the root a second time.
        ids.emplace(Identity(root.address, root.shape, Form::Itself), rootId);
        // The object is removed only after it is written. WriteObject holds a reference to it
        // while adding others at the back, which a std::deque allows without moving its elements.
        for (pending.push_back({rootId, root, Form::Itself}); !pending.empty(); pending.pop_front())
            WriteObject(pending.front());

        Put(RecordType::MessageEnd);
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

private:
    using Identity = std::tuple<const void*, const Shape*, Form>;

    struct Pending {
        ObjectId id;
        Slot value;
        Form form;
    };

    template <class T>
    void Put(const T& value)
    {
        // An enum takes as many bytes as its underlying type.
        if constexpr (std::is_enum_v<T>) {
            Put(qToUnderlying(value));
        } else {
            const T littleEndian = qToLittleEndian(value);
            bytes.append(reinterpret_cast<const char*>(&littleEndian), sizeof(T));
        }
    }

    void Put(std::string_view utf8)
    {
        // The length counts UTF-8 bytes, not characters, and is written in groups of seven bits,
        // lowest first, with the top bit set while more follow. A length of 300 gives the bytes
        // 0xAC and 0x02.
        std::size_t length = utf8.size();
        for (; length >= lengthContinues; length >>= lengthBitsPerByte)
            Put(static_cast<std::uint8_t>(length | lengthContinues));
        Put(static_cast<std::uint8_t>(length));
        bytes.append(utf8);
    }

    void Put(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        Put(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    }

    // Writes the arguments from left to right with no padding. The type of each argument sets its
    // width in the stream, so counts have to be passed as std::int32_t and not as std::size_t.
    void Put(const auto& first, const auto& second, const auto&... more)
    {
        Put(first);
        Put(second, more...);
    }

    Type ElementType(const Shape& collection)
    {
        if (collection.kind == Kind::List)
            return types.Of(collection.element());
        return types.Generic("System.Collections.Generic.KeyValuePair", {&collection.key(), &collection.element()});
    }

    Type ComparerType(const Shape& map)
    {
        const QString kind = map.key().kind == Kind::Enum ? "Enum" : "Generic";
        return types.Generic("System.Collections.Generic." + kind + "EqualityComparer", {&map.key()});
    }

    Type TypeOf(const Member& member)
    {
        const Shape& shape = *member.value.shape;
        if (member.form != Form::Array)
            return member.form == Form::Comparer ? ComparerType(shape) : types.Of(shape);
        Type type = ElementType(shape);
        // Only the name changes. The copied primitive and isSystem still describe the element, and
        // BinaryTypeOf depends on that: a list of int gives "System.Int32[]" with a primitive,
        // hence a PrimitiveArray.
        type.name += "[]";
        return type;
    }

    // The order of the tests matters: strings and System.Object are system types too and would end
    // up as SystemClass if that were asked first.
    static BinaryType BinaryTypeOf(const Type& type)
    {
        // Against UTF-16 literals: a narrow one is converted at each comparison, and a record's every member asks.
        if (type.primitive)
            return type.name.endsWith(u"[]") ? BinaryType::PrimitiveArray : BinaryType::Primitive;
        if (type.name == u"System.String")
            return BinaryType::String;
        if (type.name == u"System.String[]")
            return BinaryType::StringArray;
        if (type.name == u"System.Object")
            return BinaryType::Object;
        return type.isSystem ? BinaryType::SystemClass : BinaryType::Class;
    }

    // Writes nothing for strings, string arrays and System.Object, whose binary type already says
    // it all.
    void WriteTypeDetails(const Type& type)
    {
        if (type.primitive)
            Put(*type.primitive);
        else if (BinaryTypeOf(type) == BinaryType::SystemClass)
            Put(type.name);
        else if (BinaryTypeOf(type) == BinaryType::Class)
            Put(type.name, libraryId);
    }

    void WriteObject(const Pending& object)
    {
        const Shape& shape = *object.value.shape;
        if (object.form == Form::Array)
            WriteArray(object.id, object.value);
        else if (object.form == Form::Comparer)
            WriteClass(object.id, ComparerType(shape), {});
        else
            WriteClass(object.id, types.Of(shape), MembersOf(object.value));
    }

    std::vector<Member> MembersOf(Slot object)
    {
        constexpr std::int32_t smallestHashTable = 3;
        // The sizes need an address that holds until the members are written. A std::deque keeps
        // its elements in place as it grows, where a vector would move them.
        const auto number = [this](std::int32_t value) { return Slot::Of(numbers.emplace_back(value)); };

        // The list and its array share one slot and differ only in form. The array is written
        // without spare capacity, so "_size" equals its length.
        if (object.shape->kind == Kind::List)
            return {{"_items", object, Form::Array}, {"_size", number(CountOf(object))}, {"_version", number(0)}};
        if (object.shape->kind == Kind::Map) {
            return {{"Version", number(0)},
                    {"Comparer", object, Form::Comparer},
                    {"HashSize", number(std::max(CountOf(object), smallestHashTable))},
                    {"KeyValuePairs", object, Form::Array}};
        }

        std::vector<Member> members;
        for (const FieldList::Field& field : FieldsOf(object)) {
            // The choice depends on the field's option and not on its value, since later instances
            // of a class reuse the member list of the first.
            if (field.option != FieldOption::JsonOnly)
                members.push_back(
                    {field.name, field.value, field.option == FieldOption::AsArray ? Form::Array : Form::Itself});
        }
        return members;
    }

    void WriteClass(ObjectId id, const Type& type, const std::vector<Member>& members)
    {
        // Instances of one class name must have the same members in the same order, because a
        // later one gives only its id, the id of the first instance and its values.
        if (const auto first = firstOfClass.constFind(type.name); first != firstOfClass.constEnd()) {
            Put(RecordType::ClassWithId, id, *first);
        } else {
            firstOfClass.insert(type.name, id);
            WriteClassInfo(id, type, members);
        }

        // The values carry no names, so they must follow in the order in which WriteClassInfo
        // lists the members.
        for (const Member& member : members) {
            if (member.form == Form::Itself)
                WriteValue(member.value);
            else
                WriteReference(member.value, member.form);
        }
    }

    void WriteClassInfo(ObjectId id, const Type& type, const std::vector<Member>& members)
    {
        Put(type.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id,
            type.name, static_cast<std::int32_t>(members.size()));
        // The format wants all names, then all binary types, then all details, so the types are
        // collected once and gone through twice more.
        std::vector<Type> memberTypes;
        memberTypes.reserve(members.size());
        for (const Member& member : members) {
            Put(member.name);
            memberTypes.push_back(TypeOf(member));
        }
        for (const Type& memberType : memberTypes)
            Put(BinaryTypeOf(memberType));
        for (const Type& memberType : memberTypes)
            WriteTypeDetails(memberType);
        if (!type.isSystem)
            Put(libraryId);
    }

    void WriteArray(ObjectId id, Slot collection)
    {
        constexpr std::int32_t rank = 1;
        const Type element = ElementType(*collection.shape);
        const std::int32_t count = CountOf(collection);
        // Primitives and strings have compact records of their own, which need no description of
        // the element type.
        if (element.primitive) {
            Put(RecordType::ArraySinglePrimitive, id, count, *element.primitive);
        } else if (BinaryTypeOf(element) == BinaryType::String) {
            Put(RecordType::ArraySingleString, id, count);
        } else {
            Put(RecordType::BinaryArray, id, BinaryArrayType::Single, rank, count, BinaryTypeOf(element));
            WriteTypeDetails(element);
        }

        if (collection.shape->kind == Kind::List) {
            collection.shape->forEach(collection.address, [this](Slot value) { WriteValue(value); });
        } else {
            collection.shape->forEachEntry(collection.address, [&](Slot key, Slot value) {
                // Each entry is written in place as an instance of the pair class: the first one
                // brings the class description, the others point back to it.
                WriteClass(NewValueId(), element, {{"key", key}, {"value", value}});
            });
        }
    }

    // Numbers, dates and the like are written bare, because the class or array has already
    // declared their type. Everything else starts with a record type.
    void WriteValue(Slot value)
    {
        const Shape& shape = *value.shape;
        switch (shape.kind) {
        case Kind::Bool: return Put(static_cast<std::uint8_t>(value.As<bool>()));
        case Kind::Integer: return WriteInteger(value);
        case Kind::Float: return Put(value.As<float>());
        case Kind::Double: return Put(value.As<double>());
        case Kind::Date: return WriteDate(value.As<DateTime>());
        case Kind::Span: return Put(value.As<TimeSpan>().Ticks());
        case Kind::Text: return WriteText(value.As<QString>());
        case Kind::RawJson: return WriteText(value.As<RawJson>().text);
        case Kind::Enum: return WriteEnum(value);
        case Kind::Record:
        case Kind::List:
        case Kind::Map: return WriteReference(value, Form::Itself);
        case Kind::Optional:
        case Kind::Variant:
        case Kind::Pointer:
        case Kind::BackReference: return WriteNullable(shape.target(value.address));
        }
    }

    void WriteInteger(Slot value)
    {
        // The width must be the one that NumberType gave for the declared type; otherwise a reader
        // would lose its place in all that follows.
        const std::int64_t number = value.shape->getNumber(value.address);
        if (NumberType(*value.shape) == PrimitiveType::Int32)
            Put(static_cast<std::int32_t>(number));
        else
            Put(number);
    }

    void WriteDate(DateTime date)
    {
        // Ticks and kind share one 64-bit number, with the kind in the bits above the ticks.
        Put(static_cast<std::uint64_t>(date.Ticks()) | static_cast<std::uint64_t>(date.Kind()) << dateKindShift);
    }

    void WriteText(const QString& text)
    {
        // A null text and an empty one stay distinct: the empty one is written as a string of
        // length 0. Equal texts are not shared; each gets an id of its own.
        if (text.isNull())
            Put(RecordType::ObjectNull);
        else
            Put(RecordType::BinaryObjectString, NewId(), text);
    }

    void WriteEnum(Slot value)
    {
        const auto number = static_cast<std::int32_t>(value.shape->getNumber(value.address));
        // The slot points to a local variable, which is fine here because WriteClass writes an
        // integer at once and queues nothing for it.
        WriteClass(NewValueId(), types.Of(*value.shape), {{"value__", Slot::Of(number)}});
    }

    void WriteNullable(Slot target)
    {
        if (!target) {
            Put(RecordType::ObjectNull);
            return;
        }
        // A nullable member is not declared as a primitive, so the value has to name its type: an
        // optional int of 7 becomes the record type, Int32 and then four bytes.
        if (const std::optional<PrimitiveType> primitive = types.Of(*target.shape).primitive)
            Put(RecordType::MemberPrimitiveTyped, *primitive);
        WriteValue(target);
    }

    void WriteReference(Slot object, Form form)
    {
        // The address alone would not do: a record and its first field can share one, and a list
        // and its array always do. Shape and form tell them apart.
        const auto [entry, isNew] = ids.try_emplace({object.address, object.shape, form});
        if (isNew) {
            entry->second = NewId();
            pending.push_back({entry->second, object, form});
        }
        // The reference may stand in the stream before the object it names, which follows when the
        // queue reaches it.
        Put(RecordType::MemberReference, entry->second);
    }

    ObjectId NewId() { return ++lastId; }
    /// An id that nothing refers to is negative.
    ObjectId NewValueId() { return -NewId(); }

    const TypeBinder& binder;
    Types types;
    /// Grown a few bytes at a time, tens of thousands of times for the statistics: cheaper than a QByteArray.
    std::string bytes;
    // Starts at the library's id, so the first id handed out is 3.
    ObjectId lastId = libraryId;
    std::map<Identity, ObjectId> ids;
    std::deque<Pending> pending;
    /// Hashed: the names of a record's classes share long beginnings, which an ordered map compares again and again.
    QHash<QString, ObjectId> firstOfClass;
    /// Gives the sizes of collections an address, so that they can be members.
    std::deque<std::int32_t> numbers;
};

} // namespace

// The record and all it refers to must stay alive and unchanged during the call. The queue holds
// addresses and not copies, and a collection is counted more than once.
QByteArray WriteObjectStream(Slot record, const TypeBinder& binder)
{
    return Writer(binder).Write(record);
}

} // namespace Platform
