/*
 * Reads JSON text in two steps: the text becomes a tree, and the tree is then walked alongside the
 * shape of a value, each part being stored where the shape says. ParseJson builds the tree through
 * BoundedTreeBuilder, which limits its depth, and ReadJsonTree hands it to a JsonReader, whose
 * Read comes back to itself through ReadChild for members, elements and entries. The reader keeps
 * the names that lead to the current value, so that an error can say where the text did not fit.
 * Values are stored as they are read, so a failure half-way leaves the earlier ones changed.
 */
#include "Platform/Data/JsonTree.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

namespace {

using Kind = Shape::Kind;

// Counts the arrays and objects open at once: 64 are accepted and the 65th throws. This also
// bounds the recursion of Read over a parsed text.
constexpr int maxDepth = 64;

bool SameIgnoringCase(const QString& left, const QString& right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

// An exact name wins over one that differs in case, and among the latter the first in the text: in
// {"ID":1,"id":2}, "id" finds 2 and "Id" finds 1. The tree must be an object, which the callers
// check, and the pointer lives no longer than the tree.
const JsonTree* FindMember(const JsonTree& object, const std::string& name)
{
    if (const auto exact = object.find(name); exact != object.end())
        return &*exact;
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (SameIgnoringCase(QString::fromStdString(member.key()), QString::fromStdString(name)))
            return &*member;
    }
    return nullptr;
}

// Hand-written configuration quotes numbers and truth values as often as not, so scalars are read from their text.
std::optional<QString> AsText(const JsonTree& tree)
{
    if (tree.is_structured() || tree.is_null())
        return std::nullopt;
    // A string is taken as it is, because JsonText would add quotes and escapes; the number 5
    // becomes "5".
    return tree.is_string() ? tree.get<QString>() : JsonText(tree);
}

std::optional<bool> AsBool(const JsonTree& tree)
{
    // Only a bare number counts by its value, so 0.5 is true and 0 is false, while the quoted "1"
    // goes on as text and gives none.
    if (tree.is_number())
        return tree != 0;
    const QString text = AsText(tree).value_or("").trimmed().toLower();
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

std::optional<double> AsReal(const JsonTree& tree)
{
    bool isNumber = false;
    // The conversion knows "inf" but not "Infinity", so "-Infinity" is read as "-inf". Null,
    // arrays and objects become the empty text here, which is no number.
    const double number = AsText(tree).value_or("").replace("Infinity", "inf").toDouble(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::optional<std::int64_t> AsInteger(const JsonTree& tree)
{
    bool isInteger = false;
    // Tried before the way through a double, which would round 9007199254740993 to
    // 9007199254740992.
    const std::int64_t integer = AsText(tree).value_or("").toLongLong(&isInteger);
    if (isInteger)
        return integer;

    // This is 2 to the power of 53, up to which a double holds each whole number exactly. So 5.0
    // and 1e3 are accepted, 2.5 and 1e17 are not, and infinity never reaches the cast.
    constexpr double largestExact = 1LL << std::numeric_limits<double>::digits;
    const std::optional<double> real = AsReal(tree);
    if (real && *real == std::trunc(*real) && std::abs(*real) <= largestExact)
        return static_cast<std::int64_t>(*real);
    return std::nullopt;
}

// Without a discriminator, the mere presence of a member named like the tag selects the class.
// With one, that member's value must match the tag or the number. A class without a tag is never
// selected here; Target falls back on it.
bool Selects(const JsonTree& object, const QString& discriminator, const SubType& subType)
{
    if (subType.tag.isEmpty())
        return false;
    if (discriminator.isEmpty())
        return FindMember(object, subType.tag.toStdString()) != nullptr;

    const JsonTree* tag = FindMember(object, discriminator.toStdString());
    // The number is checked for presence first, because two empty optionals compare equal: a tag
    // that is no number would otherwise select a class that has none.
    return tag && (SameIgnoringCase(AsText(*tag).value_or(""), subType.tag) ||
                   (subType.number && AsInteger(*tag) == subType.number));
}

class JsonReader {
public:
    explicit JsonReader(JsonCollections mode) : collections(mode) {}

    void Read(const JsonTree& tree, Slot value)
    {
        // Null is settled here for all kinds, so the cases below can count on a real value.
        if (tree.is_null()) {
            ReadNull(value);
            return;
        }
        const auto text = [&] { return Expect(AsText(tree), "a text"); };
        switch (value.shape->kind) {
        case Kind::Bool: value.As<bool>() = Expect(AsBool(tree), "true or false"); break;
        case Kind::Float: value.As<float>() = static_cast<float>(Expect(AsReal(tree), "a number")); break;
        case Kind::Double: value.As<double>() = Expect(AsReal(tree), "a number"); break;
        case Kind::Text: value.As<QString>() = text(); break;
        case Kind::Date: value.As<DateTime>() = Expect(DateTime::Parse(text()), "a date"); break;
        case Kind::Span: value.As<TimeSpan>() = Expect(TimeSpan::Parse(text()), "a time span"); break;
        // Kept as compact text printed from the tree, so the spacing and comments of the source
        // are lost.
        case Kind::RawJson: value.As<RawJson>().text = JsonText(tree); break;
        case Kind::Integer:
        case Kind::Enum: ReadNumber(tree, value); break;
        case Kind::Record: ReadRecord(tree, value); break;
        case Kind::Optional:
        // The same tree is read again into the target, and the path stays as it is, since an
        // optional or a pointer is no level of its own in JSON.
        case Kind::Pointer: Read(tree, Target(tree, value)); break;
        case Kind::List: ReadList(tree, value); break;
        case Kind::Map: ReadMap(tree, value); break;
        case Kind::Variant: // JSON does not say which alternative it holds.
        case Kind::BackReference: break;
        }
    }

private:
    [[noreturn]] void Fail(const QString& expected) const
    {
        // A message reads like "JSON: expected a number at items/2/price"; for the outermost value
        // the path is empty and the place is left out.
        throw DataError("JSON: expected " + expected + (path.isEmpty() ? "" : " at " + path.join('/')));
    }

    template <class T>
    T Expect(std::optional<T> value, const QString& expected) const
    {
        if (!value)
            Fail(expected);
        return *std::move(value);
    }

    // The name is not removed when Read throws, but by then the message has been made, and the
    // reader ends with the exception.
    void ReadChild(const QString& name, const JsonTree& tree, Slot value)
    {
        path.push_back(name);
        Read(tree, value);
        path.pop_back();
    }

    // What null does depends on the shape: one with a clear function is cleared, and a text or raw
    // JSON becomes empty. A record inside another value stays as it was, while the outermost one
    // fails, as do numbers, truth values and dates without a clear function.
    void ReadNull(Slot value) const
    {
        if (value.shape->clear)
            value.shape->clear(value.address);
        else if (value.shape->kind == Kind::Text)
            value.As<QString>().clear();
        else if (value.shape->kind == Kind::RawJson)
            value.As<RawJson>() = {};
        else if (value.shape->kind != Kind::Record || path.isEmpty())
            Fail("a value other than null");
    }

    void ReadNumber(const JsonTree& tree, Slot value) const
    {
        const Shape& shape = *value.shape;
        // The number is tried before the name, so an enum accepts 3, "3" and its name in any case.
        std::optional<std::int64_t> number = AsInteger(tree);
        if (!number && shape.enumInfo) {
            const QString name = AsText(tree).value_or("").trimmed();
            number = Expect(shape.enumInfo().ValueOf(name, Qt::CaseInsensitive), "a " + shape.enumInfo().Name());
        }
        if (!shape.setNumber(value.address, Expect(number, "a whole number")))
            Fail("a number within range");
    }

    void ReadRecord(const JsonTree& tree, Slot record)
    {
        if (!tree.is_object())
            Fail("an object");
        for (const FieldList::Field& field : FieldsOf(record)) {
            // Such members are passed over even when the text holds them. The writer does write
            // computed fields, so they turn up in its output and are ignored here.
            if (field.option == FieldOption::BinaryOnly || field.computed)
                continue;
            const std::string name(field.name);
            // A required member that is null counts as present and goes on to ReadNull.
            if (const JsonTree* member = FindMember(tree, name))
                ReadChild(QString::fromStdString(name), *member, field.value);
            else if (field.option == FieldOption::Required)
                Fail("the member " + QString::fromStdString(name));
        }
        // Runs after all fields are stored, so it can rely on them; the records within this one
        // have had their own call by then.
        if (record.shape->onDeserialized)
            record.shape->onDeserialized(record.address);
    }

    /// The value behind an optional or a pointer that `tree` is to be read into.
    Slot Target(const JsonTree& tree, Slot nullable) const
    {
        const Shape& shape = *nullable.shape;
        if (!shape.subTypes) {
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the shape of an optional or a pointer has a target
            const Slot existing = shape.target(nullable.address);
            // An existing target is read over, so members absent from the text keep their values.
            return existing ? existing : shape.emplace(nullable.address, nullptr);
        }

        if (!tree.is_object())
            Fail("an object");
        const SubTypes subTypes = shape.subTypes();
        // The first match wins, so the order of the classes matters when an object holds the tag
        // members of two of them.
        auto chosen = std::ranges::find_if(
            subTypes.classes, [&](const SubType& subType) { return Selects(tree, subTypes.discriminator, subType); });
        // A class with an empty tag is the default for objects that nothing else matched.
        if (chosen == subTypes.classes.end())
            chosen = std::ranges::find(subTypes.classes, QString(), &SubType::tag);
        if (chosen == subTypes.classes.end())
            Fail("an object of a known kind");
        return shape.emplace(nullable.address, &*chosen);
    }

    void ReadList(const JsonTree& tree, Slot list)
    {
        if (!tree.is_array())
            Fail("an array");
        // Comes after the check of the tree, so that a value of the wrong type does not empty the
        // list.
        if (collections == JsonCollections::Replace)
            list.shape->clear(list.address);
        std::size_t index = 0;
        list.shape->append(list.address, tree.size(), [&](Slot element) {
            // The index counts from the start of the JSON array, also when the elements are
            // appended to a list that already has some.
            ReadChild(QString::number(index), tree[index], element);
            ++index;
        });
    }

    void ReadMap(const JsonTree& tree, Slot map)
    {
        if (!tree.is_object())
            Fail("an object");
        if (collections == JsonCollections::Replace)
            map.shape->clear(map.address);
        for (const auto& member : tree.items()) {
            map.shape->insert(map.address, [&](Slot key, Slot value) {
                const QString name = QString::fromStdString(member.key());
                // The name becomes a JSON string of its own and is read like any value, so a key
                // may be a number or an enum as well as a text: "12" fills an integer key.
                ReadChild(name, member.key(), key);
                ReadChild(name, member.value(), value);
            });
        }
    }

    JsonCollections collections;
    QStringList path;
};

/// Builds the tree as the library's own parser does, refusing what is nested too deeply. The library's parser that
/// takes a callback, which could do the same, looks through a whole array or object at the end of each object within
/// it, so that a list of many objects took a time that grew with the square of its length.
class BoundedTreeBuilder {
public:
    explicit BoundedTreeBuilder(JsonTree& tree) : builder(tree, /*allow_exceptions_=*/true) {}

    bool null() { return builder.null(); }
    bool boolean(bool value) { return builder.boolean(value); }
    bool number_integer(JsonTree::number_integer_t value) { return builder.number_integer(value); }
    bool number_unsigned(JsonTree::number_unsigned_t value) { return builder.number_unsigned(value); }
    bool number_float(JsonTree::number_float_t value, const JsonTree::string_t& text)
    {
        return builder.number_float(value, text);
    }
    bool string(JsonTree::string_t& value) { return builder.string(value); }
    bool binary(JsonTree::binary_t& value) { return builder.binary(value); }
    bool key(JsonTree::string_t& value) { return builder.key(value); }

    // Enter comes first, so that a level too deep is refused before the tree grows by it. Leave
    // must match it at each end, or siblings would add up as if nested.
    bool start_object(std::size_t elements) { return Enter() && builder.start_object(elements); }
    bool end_object() { return Leave() && builder.end_object(); }
    bool start_array(std::size_t elements) { return Enter() && builder.start_array(elements); }
    bool end_array() { return Leave() && builder.end_array(); }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& lastToken, const Exception& error)
    {
        return builder.parse_error(position, lastToken, error);
    }

private:
    bool Enter()
    {
        if (++depth > maxDepth)
            throw DataError("JSON: nested too deeply");
        return true;
    }

    bool Leave()
    {
        --depth;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<JsonTree> builder;
    int depth = 0;
};

} // namespace

JsonTree ParseJson(const QString& text)
{
    JsonTree tree;
    BoundedTreeBuilder builder(tree);
    try {
        // Strict means that text after the value is an error. Faults arrive as exceptions, so the
        // result needs no check.
        JsonTree::sax_parse(text.toStdString(), &builder, JsonTree::input_format_t::json, /*strict=*/true,
                            /*ignore_comments=*/true);
    } catch (const JsonTree::exception& error) {
        // The library starts its messages with a bracketed code; all that follows the first "] "
        // is kept.
        throw DataError("JSON: " + QString(error.what()).section("] ", 1));
    }
    return tree;
}

void ReadJsonTree(const JsonTree& tree, Slot value, JsonCollections collections)
{
    JsonReader(collections).Read(tree, value);
}

void ReadJson(const QString& text, Slot value, JsonCollections collections)
{
    // A shape with a target can be none, so blank text stands for null there. For other shapes it
    // goes to the parser, which refuses it.
    const bool meansNone = value.shape->target && text.trimmed().isEmpty();
    ReadJsonTree(meansNone ? JsonTree() : ParseJson(text), value, collections);
}

} // namespace Platform
