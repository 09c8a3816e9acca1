/*
 * Parses a stream into a graph of plain data and then fills an existing record from it, led by the
 * shapes of the C++ values and not by the classes in the stream. Read is the centre of the
 * recursion: records, lists, maps and nullable values all come back to it for their parts. A
 * budget of steps and a limit on depth are shared by the whole run, and any mismatch ends it
 * through Fail.
 */
#include "Platform/Data/NrbfGraph.h"
#include "Platform/Data/NrbfTypes.h"
#include "Platform/Data/ObjectStream.h"

#include <algorithm>
#include <span>

namespace Platform {

namespace {

using namespace Nrbf;
using Kind = Shape::Kind;

// Read calls itself for nested values, so this also bounds the use of the call stack.
constexpr int maxDepth = 200;
// A few bytes can refer to one large object many times over, and each field that holds it by value gets a copy.
constexpr std::int64_t stepsPerByte = 16;
// The allowance lets small streams through: 1000 bytes give 16000 + 65536 = 81536 steps.
constexpr std::int64_t spareSteps = 65536;

// Takes the exact alternative and converts nothing, so an integer does not pass for a bool.
template <class T>
T Expect(const Value& value)
{
    const T* content = std::get_if<T>(&value);
    if (!content)
        Fail("a member holds a value of another type");
    return *content;
}

// Whole numbers are accepted for floating-point fields: a stored 3 is read as 3.0.
double RealOf(const Value& value)
{
    const auto* integer = std::get_if<std::int64_t>(&value);
    return integer ? static_cast<double>(*integer) : Expect<double>(value);
}

// For members without which an object makes no sense, such as "_size" of a list. ReadRecord looks
// up the fields of a record itself, since those may be absent.
const Value& MemberOf(const Object& object, std::string_view name)
{
    const Value* member = object.FindMember(name);
    if (!member)
        Fail("an object lacks its member " + QString::fromUtf8(name));
    return *member;
}

/// Fills C++ values from the graph of a stream. The types of those values decide what is built.
class Reader {
public:
    Reader(const QByteArray& stream, const TypeBinder& binder)
        : graph(ParseGraph(stream)), types(binder), stepsLeft(stream.size() * stepsPerByte + spareSteps)
    {
    }

    void ReadRoot(Slot record) { Read(graph.root, record); }

private:
    void Spend(std::int64_t steps)
    {
        stepsLeft -= steps;
        if (stepsLeft < 0)
            Fail("it describes too much for its size");
    }

    void Read(const Value& value, Slot slot)
    {
        Spend(1);
        // A failure skips the decrement below, which does no harm because the exception ends the
        // whole run.
        if (++depth > maxDepth)
            Fail("it is nested too deeply");
        if (std::holds_alternative<std::monostate>(value))
            ReadNull(slot);
        else
            ReadPresent(value, slot);
        --depth;
    }

    /// What cannot be none keeps its default, as it does when the member is absent.
    static void ReadNull(Slot slot)
    {
        // Clearing makes the QString null and not just empty, and the writer turns a null text
        // back into a null.
        if (slot.shape->kind == Kind::Text)
            slot.As<QString>().clear();
        else if (slot.shape->target && slot.shape->clear)
            slot.shape->clear(slot.address);
    }

    void ReadPresent(const Value& value, Slot slot)
    {
        switch (slot.shape->kind) {
        case Kind::Bool: slot.As<bool>() = Expect<bool>(value); break;
        case Kind::Integer: ReadNumber(value, slot); break;
        case Kind::Float: slot.As<float>() = static_cast<float>(RealOf(value)); break;
        case Kind::Double: slot.As<double>() = RealOf(value); break;
        case Kind::Date: slot.As<DateTime>() = Expect<DateTime>(value); break;
        case Kind::Span: slot.As<TimeSpan>() = Expect<TimeSpan>(value); break;
        case Kind::Text: slot.As<QString>() = TextOf(value); break;
        case Kind::RawJson: slot.As<RawJson>().text = TextOf(value); break;
        case Kind::Enum: ReadNumber(MemberOf(InstanceOf(*slot.shape, value), "value__"), slot); break;
        case Kind::Record: ReadRecord(InstanceOf(*slot.shape, value), slot); break;
        case Kind::List: ReadList(value, slot); break;
        case Kind::Map: ReadMap(SystemInstance(value, "Dictionary`2"), slot); break;
        case Kind::Optional:
        case Kind::Variant:
        case Kind::Pointer: ReadNullable(value, slot); break;
        case Kind::BackReference: break;
        }
    }

    const Object& ObjectOf(const Value& value) const { return graph.objects.at(Expect<Reference>(value).id); }

    QString TextOf(const Value& value) const
    {
        const std::optional<QString>& text = ObjectOf(value).text;
        if (!text)
            Fail("a text is missing");
        return *text;
    }

    // The result points into the graph, which stays unchanged while values are read, so it remains
    // valid through nested calls.
    std::span<const Value> ElementsOf(const Value& value) const
    {
        if (!ObjectOf(value).IsArray())
            Fail("an array is missing");
        return ObjectOf(value).values;
    }

    /// Also pays for looking through the members.
    const Object& Instance(const Value& value)
    {
        const Object& object = ObjectOf(value);
        if (!object.classInfo)
            Fail("an object is missing");
        // An object with ten values costs ten steps here, on top of the one that Read takes for
        // the value itself.
        Spend(std::ssize(object.values));
        return object;
    }

    bool IsOfClass(const Object& object, const Shape& shape)
    {
        // Comparing names is costly, so the answer is kept for each pair of class description and
        // shape. A list of a thousand records that share one description compares names once.
        const auto [verdict, isNew] = verdicts.try_emplace({object.classInfo.get(), &shape});
        if (isNew)
            verdict->second = types.Matches(shape, object.classInfo->name, object.classInfo->library);
        return verdict->second;
    }

    const Object& InstanceOf(const Shape& shape, const Value& value)
    {
        const Object& object = Instance(value);
        if (!IsOfClass(object, shape))
            Fail("it has " + object.classInfo->name + " in place of " + types.Of(shape).name);
        return object;
    }

    const Object& SystemInstance(const Value& value, const QString& genericClass)
    {
        const Object& object = Instance(value);
        // Only the start of the name is compared, so the type arguments may differ. The elements
        // are checked one by one when they are read.
        if (!object.classInfo->name.startsWith("System.Collections.Generic." + genericClass))
            Fail("it has " + object.classInfo->name + " in place of a " + genericClass);
        return object;
    }

    static void ReadNumber(const Value& value, Slot slot)
    {
        if (!slot.shape->setNumber(slot.address, Expect<std::int64_t>(value)))
            Fail("a number is out of range");
    }

    void ReadRecord(const Object& object, Slot record)
    {
        // The loop runs over the fields of the C++ record, so a member of the stream that no field
        // asks for is never looked at.
        for (const FieldList::Field& field : FieldsOf(record)) {
            const Value* member = object.FindMember(field.name);
            if (member && field.option != FieldOption::JsonOnly)
                Read(*member, field.value);
        }
        // Comes after the loop so that the hook sees the values from the stream.
        if (record.shape->onDeserialized)
            record.shape->onDeserialized(record.address);
    }

    /// A list is an array with spare capacity and the count of the elements in use.
    std::span<const Value> ListElementsOf(const Value& value)
    {
        // Both forms are accepted whatever the field's option says, so a field can change between
        // list and array and still read older streams.
        if (ObjectOf(value).IsArray())
            return ElementsOf(value);

        const Object& list = SystemInstance(value, "List`1");
        const std::span<const Value> items = ElementsOf(MemberOf(list, "_items"));
        const auto size = Expect<std::int64_t>(MemberOf(list, "_size"));
        // With "_size" 3 and an array of 4, the first three elements are read and the fourth is
        // ignored as spare.
        if (size < 0 || size > std::ssize(items))
            Fail("a list is longer than its array");
        return items.first(size);
    }

    void ReadList(const Value& value, Slot list)
    {
        const std::span<const Value> elements = ListElementsOf(value);
        // Reading goes over existing values, so old elements must go first. The elements were
        // looked up before this, so a malformed list fails while the old content is still there.
        list.shape->clear(list.address);
        auto next = elements.begin();
        list.shape->append(list.address, elements.size(), [&](Slot element) { Read(*next++, element); });
    }

    void ReadMap(const Object& dictionary, Slot map)
    {
        map.shape->clear(map.address);
        const Value* pairs = dictionary.FindMember("KeyValuePairs");
        if (!pairs) // A dictionary that never held anything has none.
            return;
        for (const Value& entry : ElementsOf(*pairs)) {
            const Object& pair = SystemInstance(entry, "KeyValuePair`2");
            map.shape->insert(map.address, [&](Slot key, Slot value) {
                Read(MemberOf(pair, "key"), key);
                Read(MemberOf(pair, "value"), value);
            });
        }
    }

    void ReadNullable(const Value& value, Slot nullable)
    {
        const Shape& shape = *nullable.shape;
        const auto* reference = std::get_if<Reference>(&value);
        // A primitive stands in the stream by itself and has no id by which it could be shared.
        if (!shape.share || !reference) {
            Read(value, Emplace(value, nullable));
            return;
        }

        // The shape is part of the key because the stored pointer has lost its type and may be
        // shared only with pointers of the same shape.
        std::shared_ptr<void>& earlier = sharedPointers[{reference->id, &shape}];
        if (earlier) {
            shape.share(nullable.address, earlier.get());
            return;
        }
        const Slot target = Emplace(value, nullable);
        // The pointer must be recorded before its target is read. If object 5 holds a reference to
        // itself, the inner read finds this entry and shares it; otherwise it would build object 5
        // again and again until the depth limit.
        earlier = shape.copy(nullable.address);
        Read(value, target);
    }

    Slot Emplace(const Value& value, Slot nullable)
    {
        if (!nullable.shape->subTypes)
            return nullable.shape->emplace(nullable.address, nullptr);

        const Object& object = Instance(value);
        // The first listed class that matches is built; the stream can only choose among these.
        for (const SubTypes subTypes = nullable.shape->subTypes(); const SubType& subType : subTypes.classes) {
            if (IsOfClass(object, *subType.shape))
                return nullable.shape->emplace(nullable.address, &subType);
        }
        Fail("the class " + object.classInfo->name + " is unknown");
    }

    // Owns the data that the references, spans and class pointers used during reading point into.
    Graph graph;
    Types types;
    std::map<std::pair<const ClassInfo*, const Shape*>, bool> verdicts;
    std::map<std::pair<ObjectId, const Shape*>, std::shared_ptr<void>> sharedPointers;
    std::int64_t stepsLeft;
    int depth = 0;
};

} // namespace

// The whole stream is parsed before the record is touched, so a damaged one leaves it as it was. A
// mismatch found later, while values are being filled in, can leave the record partly read.
void ReadObjectStream(const QByteArray& stream, Slot record, const TypeBinder& binder)
{
    Reader(stream, binder).ReadRoot(record);
}

} // namespace Platform
