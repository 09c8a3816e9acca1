/*
 * Builds a JSON tree from a value by following its shape, then prints the tree as text. JsonWriter
 * goes down from records, lists and maps into their parts, and the option of a field goes down
 * with it, so that it also governs the elements of a list or the target of a pointer. The writer
 * keeps a stack of the records being written and leaves out a reference to one of them, which ends
 * the recursion where objects refer to each other.
 */
#include "Platform/Data/Format.h"
#include "Platform/Data/JsonTree.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

using Kind = Shape::Kind;

/// Goes through the decimal text, so that the float 0.1 is not written with the digits of its nearest double.
JsonTree Real(double value, const QString& text)
{
    // JSON has no number for infinity or NaN, and the library would print null for them, so they
    // are written as their text.
    return std::isfinite(value) ? JsonTree(text.toDouble()) : JsonTree(text);
}

class JsonWriter {
public:
    JsonTree Write(Slot value, FieldOption option)
    {
        const Shape& shape = *value.shape;
        switch (shape.kind) {
        case Kind::Bool: return value.As<bool>();
        case Kind::Integer: return shape.getNumber(value.address);
        case Kind::Float: return Real(value.As<float>(), FormatArg(value.As<float>()).ToString());
        case Kind::Double: return Real(value.As<double>(), FormatArg(value.As<double>()).ToString());
        case Kind::Text: return value.As<QString>();
        case Kind::Date: return value.As<DateTime>().ToIsoString();
        case Kind::Span: return value.As<TimeSpan>().ToString();
        case Kind::Enum: return Enum(value, option);
        case Kind::RawJson:
            // The text is parsed so that it becomes part of the tree rather than a quoted string;
            // malformed raw JSON therefore throws while writing.
            return value.As<RawJson>().text.isEmpty() ? JsonTree() : ParseJson(value.As<RawJson>().text);
        case Kind::Record: return Record(value);
        case Kind::List: return List(value, option);
        case Kind::Map: return Map(value, option);
        case Kind::Optional:
        case Kind::Variant:
        case Kind::Pointer:
        case Kind::BackReference: break;
        }
        return Nullable(value, option);
    }

private:
    static JsonTree Enum(Slot value, FieldOption option)
    {
        const std::int64_t number = value.shape->getNumber(value.address);
        if (option == FieldOption::EnumAsName && value.shape->enumInfo) {
            // A number that has no name falls through and is written as a number.
            if (const std::optional<QString> name = value.shape->enumInfo().NameOf(static_cast<int>(number)))
                return *name;
        }
        return number;
    }

    JsonTree Record(Slot record)
    {
        JsonTree object = JsonTree::object();
        // The stack holds only the records on the way down to the current value. A record that two
        // siblings share is therefore written twice in full, and only a true loop is cut.
        openRecords.push_back(record);
        for (const FieldList::Field& field : FieldsOf(record)) {
            if (field.option == FieldOption::BinaryOnly || ClosesLoop(field.value))
                continue;
            JsonTree member = Write(field.value, field.option);
            if (field.option != FieldOption::OmitWhenNull || !member.is_null())
                object[std::string(field.name)] = std::move(member);
        }
        openRecords.pop_back();
        return object;
    }

    JsonTree List(Slot list, FieldOption option)
    {
        JsonTree array = JsonTree::array();
        list.shape->forEach(list.address, [&](Slot element) {
            // A skipped element leaves no null behind, so the elements after it move up by one.
            if (!ClosesLoop(element))
                array.push_back(Write(element, option));
        });
        return array;
    }

    JsonTree Map(Slot map, FieldOption option)
    {
        JsonTree object = JsonTree::object();
        map.shape->forEachEntry(map.address, [&](Slot key, Slot value) {
            // JSON wants text for a key, so an enum gives its name and the integer 5 is printed as
            // "5", which ReadMap can read back.
            const JsonTree name = Write(key, FieldOption::EnumAsName);
            if (!ClosesLoop(value))
                object[name.is_string() ? name.get<std::string>() : name.dump()] = Write(value, option);
        });
        return object;
    }

    JsonTree Nullable(Slot nullable, FieldOption option)
    {
        const Slot target = nullable.shape->target(nullable.address);
        if (!target)
            return nullptr;

        JsonTree tree = Write(target, option);
        if (nullable.shape->subTypes) {
            const SubTypes subTypes = nullable.shape->subTypes();
            const SubType& subType = subTypes.Get(*target.shape->type);
            // Emplace does not overwrite, so a field of the object that already has the
            // discriminator's name keeps its value. Without a discriminator nothing is added, and
            // the reader goes by the members present.
            if (!subTypes.discriminator.isEmpty() && !subType.tag.isEmpty())
                tree.emplace(subTypes.discriminator.toStdString(),
                             subType.number ? JsonTree(*subType.number) : JsonTree(subType.tag));
        }
        return tree;
    }

    // Only a shape with a target can lead back. When a child refers to the parent it is written
    // in, the parent is still on the stack and the reference is dropped; a null target matches no
    // open record and is written as null.
    bool ClosesLoop(Slot value) const
    {
        return value.shape->target &&
               std::ranges::find(openRecords, value.shape->target(value.address)) != openRecords.end();
    }

    std::vector<Slot> openRecords;
};

} // namespace

QString JsonText(const JsonTree& tree, JsonLayout layout)
{
    const int indent = layout == JsonLayout::Indented ? 2 : -1;
    // Characters beyond ASCII are written as they are, and broken UTF-8 is replaced instead of
    // throwing.
    return QString::fromStdString(tree.dump(indent, ' ', false, JsonTree::error_handler_t::replace));
}

JsonTree WriteJsonTree(Slot value)
{
    return JsonWriter().Write(value, FieldOption::None);
}

QString WriteJson(Slot value, JsonLayout layout)
{
    return JsonText(WriteJsonTree(value), layout);
}

} // namespace Platform
