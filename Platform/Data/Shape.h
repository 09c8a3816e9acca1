#pragma once

#include "Platform/Data/DateTime.h"
#include "Platform/Data/EnumNames.h"
#include "Platform/Data/Record.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

// Describes C++ types at run time, so that the JSON and binary formats are ordinary code, compiled once.

namespace Platform {

struct Shape;

template <class T>
const Shape& ShapeOf();

/// A value of any storable type.
struct Slot {
    void* address = nullptr;
    const Shape* shape = nullptr;

    /// Writers never change what a slot refers to, which lets one field list serve both directions.
    template <class T>
    static Slot Of(const T& value)
    {
        return {const_cast<T*>(std::addressof(value)), &ShapeOf<T>()};
    }

    template <class T>
    T& As() const
    {
        return *static_cast<T*>(address);
    }

    explicit operator bool() const { return address != nullptr; }
    bool operator==(const Slot&) const = default;
};

/// What a record's `ListFields` fills.
class FieldList {
public:
    struct Field {
        std::string_view name;
        Slot value;
        FieldOption option;
        /// Holds the value of a computed field, which is never read back.
        std::shared_ptr<void> computed;
    };

    template <class T>
    void operator()(const char* name, T& member, FieldOption option = FieldOption::None)
    {
        Add(name, Slot::Of(member), option, nullptr);
    }

    template <class... T>
    void operator()(FieldNames names, T&... members)
    {
        AddAll(names, {Slot::Of(members)...});
    }

    /// A member that JSON shows but that is derived from the others.
    template <class T>
    void Computed(const char* name, T value)
    {
        const auto copy = std::make_shared<T>(std::move(value));
        Add(name, Slot::Of(*copy), FieldOption::JsonOnly, copy);
    }

    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

private:
    void Add(std::string_view name, Slot value, FieldOption option, std::shared_ptr<void> computed);
    void AddAll(FieldNames names, std::initializer_list<Slot> values);

    std::vector<Field> fields;
};

/// One class that a pointer to a base class may hold.
struct SubType {
    /// `tag` is the discriminator's value or, without a discriminator, a member that only this class has.
    /// The class with an empty tag is taken when no other fits.
    template <class Base, std::derived_from<Base> Derived>
    static SubType Of(const QString& tag = {})
    {
        return {tag, std::nullopt, &ShapeOf<Derived>(), []() -> void* { return static_cast<Base*>(new Derived()); }};
    }

    template <class Base, std::derived_from<Base> Derived, NamedEnum E>
    static SubType Of(E tag)
    {
        SubType subType = Of<Base, Derived>(ToString(tag));
        subType.number = static_cast<int>(tag);
        return subType;
    }

    QString tag;
    std::optional<int> number;
    const Shape* shape;
    /// A new object, as a pointer to its base class.
    void* (*create)();
};

/// The closed list of classes that reading may build for a smart pointer to a polymorphic base class. The base
/// declares `static SubTypes ListSubTypes();` and defines it where the derived classes are known:
///
///     return {"kind", {SubType::Of<Animal, Cat>("cat"), SubType::Of<Animal, Dog>("dog")}};
struct SubTypes {
    /// The JSON member that names the class; empty when classes are told apart by the members they have.
    QString discriminator;
    std::vector<SubType> classes;

    const SubType* Find(const std::type_info& type) const;
    /// The listed class of an object; throws `DataError` for any other.
    const SubType& Get(const std::type_info& type) const;
};

/// How to reach into the values of one type. Which operations are set depends on the kind.
struct Shape {
    enum class Kind {
        Bool,
        Integer,
        Float,
        Double,
        Text,
        Date,
        Span,
        Enum,
        RawJson,
        Record,
        Optional,
        /// One of several enums or records.
        Variant,
        /// A smart pointer.
        Pointer,
        /// A plain pointer to a record that encloses it.
        BackReference,
        List,
        Map,
    };

    using Visit = std::function<void(Slot)>;
    using VisitEntry = std::function<void(Slot key, Slot value)>;

    Kind kind;
    const std::type_info* type = nullptr;

    // Integer, Enum
    std::size_t size = 0;
    std::int64_t (*getNumber)(void*) = nullptr;
    /// False when the type cannot hold the number.
    bool (*setNumber)(void*, std::int64_t) = nullptr;
    /// Not set for an enum without names.
    const EnumInfo& (*enumInfo)() = nullptr;

    // Record
    void (*listFields)(void*, FieldList&) = nullptr;
    void (*onDeserialized)(void*) = nullptr;
    /// For a template that names its one argument `TypeArgument`, which makes it a part of the stored type name.
    const Shape& (*typeArgument)() = nullptr;

    // Optional, Pointer, BackReference, List, Map
    const Shape& (*element)() = nullptr;
    void (*clear)(void*) = nullptr;

    // Optional, Variant, Pointer, BackReference
    Slot (*target)(void*) = nullptr;
    /// Gives it a new value; `subType` is one of `subTypes` when those are set.
    Slot (*emplace)(void*, const SubType* subType) = nullptr;
    /// Only for a shared pointer: one makes a copy of it, the other assigns such a copy to it.
    std::shared_ptr<void> (*copy)(void*) = nullptr;
    void (*share)(void*, void* copy) = nullptr;
    SubTypes (*subTypes)() = nullptr;

    // List
    void (*forEach)(void*, const Visit&) = nullptr;
    /// Has `fill` fill the elements number 0 to `count` - 1: new ones at the end, or those of a fixed-size array.
    void (*append)(void*, std::size_t count, const Visit& fill) = nullptr;

    // Map
    const Shape& (*key)() = nullptr;
    void (*forEachEntry)(void*, const VisitEntry&) = nullptr;
    void (*insert)(void*, const VisitEntry& fill) = nullptr;
};

/// The fields of a slot that holds a record.
FieldList FieldsOf(Slot record);

namespace Shapes {

using Kind = Shape::Kind;

template <class T>
T& At(void* address)
{
    return *static_cast<T*>(address);
}

template <class T>
concept Record = requires(T& record, FieldList& fields) { record.ListFields(fields); };

template <class T>
concept HasSubTypes = requires { T::ListSubTypes(); };

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept SmartPointer = requires { typename T::element_type; };

template <class T>
concept Map = requires { typename T::value_type::second_type; };

template <class T, class Number>
constexpr Shape OfNumber(Kind kind)
{
    Shape shape{kind};
    shape.size = sizeof(T);
    shape.getNumber = [](void* self) { return static_cast<std::int64_t>(At<T>(self)); };
    shape.setNumber = [](void* self, std::int64_t number) {
        if (!std::in_range<Number>(number))
            return false;
        At<T>(self) = static_cast<T>(number);
        return true;
    };
    if constexpr (NamedEnum<T>)
        shape.enumInfo = &EnumInfoOf<T>;
    return shape;
}

template <class T>
constexpr Shape OfRecord()
{
    Shape shape{Kind::Record};
    shape.listFields = [](void* self, FieldList& fields) { At<T>(self).ListFields(fields); };
    if constexpr (requires(T& record) { record.OnDeserialized(); })
        shape.onDeserialized = [](void* self) { At<T>(self).OnDeserialized(); };
    if constexpr (requires { typename T::TypeArgument; })
        shape.typeArgument = &ShapeOf<typename T::TypeArgument>;
    return shape;
}

template <class T, class Element>
constexpr Shape OfNullable(Kind kind)
{
    Shape shape{kind};
    shape.element = &ShapeOf<Element>;
    shape.clear = [](void* self) { At<T>(self) = T(); };
    shape.target = [](void* self) { return At<T>(self) ? Slot::Of(*At<T>(self)) : Slot(); };
    return shape;
}

template <class T>
constexpr Shape OfOptional()
{
    Shape shape = OfNullable<T, typename T::value_type>(Kind::Optional);
    shape.emplace = [](void* self, const SubType*) { return Slot::Of(At<T>(self).emplace()); };
    return shape;
}

template <class T, class Element = std::remove_const_t<typename T::element_type>>
constexpr Shape OfPointer()
{
    Shape shape{Kind::Pointer};
    if constexpr (HasSubTypes<Element>) {
        shape.subTypes = &Element::ListSubTypes;
        shape.clear = [](void* self) { At<T>(self).reset(); };
        shape.target = [](void* self) {
            auto* object = const_cast<Element*>(At<T>(self).get());
            return object ? Slot{dynamic_cast<void*>(object), Element::ListSubTypes().Get(typeid(*object)).shape}
                          : Slot();
        };
        shape.emplace = [](void* self, const SubType* subType) {
            auto* object = static_cast<Element*>(subType->create());
            At<T>(self).reset(object);
            return Slot{dynamic_cast<void*>(object), subType->shape};
        };
    } else {
        shape = OfNullable<T, Element>(Kind::Pointer);
        shape.emplace = [](void* self, const SubType*) {
            return Slot::Of(*(At<T>(self) = std::make_unique<Element>()));
        };
    }
    if constexpr (std::copyable<T>) {
        shape.copy = [](void* self) -> std::shared_ptr<void> { return std::make_shared<T>(At<T>(self)); };
        shape.share = [](void* self, void* copy) { At<T>(self) = At<T>(copy); };
    }
    return shape;
}

template <class... Alternatives>
constexpr Shape OfVariant(std::variant<Alternatives...>*)
{
    using T = std::variant<Alternatives...>;
    Shape shape{Kind::Variant};
    shape.subTypes = [] { return SubTypes{{}, {SubType{{}, {}, &ShapeOf<Alternatives>(), nullptr}...}}; };
    shape.target = [](void* self) { return std::visit([](auto& value) { return Slot::Of(value); }, At<T>(self)); };
    shape.emplace = [](void* self, const SubType* subType) {
        ((*subType->shape->type == typeid(Alternatives) ? void(At<T>(self) = Alternatives()) : void()), ...);
        return ShapeOf<T>().target(self);
    };
    return shape;
}

template <class T, class Element = T::value_type>
constexpr Shape OfList()
{
    constexpr bool fixedSize = requires { std::tuple_size<T>::value; };
    Shape shape{Kind::List};
    shape.element = &ShapeOf<Element>;
    shape.clear = [](void* self) { At<T>(self) = T(); };
    shape.forEach = [](void* self, const Shape::Visit& visit) {
        for (const Element& element : At<const T>(self))
            visit(Slot::Of(element));
    };
    shape.append = [](void* self, std::size_t count, const Shape::Visit& fill) {
        T& list = At<T>(self);
        for (std::size_t index = 0; index < count; ++index) {
            Element element{};
            fill(Slot::Of(element));
            if constexpr (!fixedSize)
                list.insert(list.end(), std::move(element));
            else if (index < list.size())
                list[index] = std::move(element);
        }
    };
    return shape;
}

template <class T, class Key = std::remove_const_t<typename T::value_type::first_type>,
          class Value = T::value_type::second_type>
constexpr Shape OfMap()
{
    Shape shape{Kind::Map};
    shape.key = &ShapeOf<Key>;
    shape.element = &ShapeOf<Value>;
    shape.clear = [](void* self) { At<T>(self).clear(); };
    shape.forEachEntry = [](void* self, const Shape::VisitEntry& visit) {
        for (const auto& [key, value] : At<T>(self))
            visit(Slot::Of(key), Slot::Of(value));
    };
    shape.insert = [](void* self, const Shape::VisitEntry& fill) {
        T& map = At<T>(self);
        Key key{};
        Value value{};
        fill(Slot::Of(key), Slot::Of(value));
        if constexpr (requires { typename T::mapped_type; }) {
            map.insert_or_assign(std::move(key), std::move(value));
        } else {
            std::erase_if(map, [&](const auto& entry) { return entry.first == key; });
            map.emplace_back(std::move(key), std::move(value));
        }
    };
    return shape;
}

template <class T>
constexpr Shape Describe()
{
    if constexpr (std::same_as<T, bool>)
        return {Kind::Bool};
    else if constexpr (std::integral<T>)
        return OfNumber<T, T>(Kind::Integer);
    else if constexpr (std::is_enum_v<T>)
        return OfNumber<T, std::underlying_type_t<T>>(Kind::Enum);
    else if constexpr (std::same_as<T, float>)
        return {Kind::Float};
    else if constexpr (std::same_as<T, double>)
        return {Kind::Double};
    else if constexpr (std::same_as<T, QString>)
        return {Kind::Text};
    else if constexpr (std::same_as<T, DateTime>)
        return {Kind::Date};
    else if constexpr (std::same_as<T, TimeSpan>)
        return {Kind::Span};
    else if constexpr (std::same_as<T, RawJson>)
        return {Kind::RawJson};
    else if constexpr (Record<T>)
        return OfRecord<T>();
    else if constexpr (Optional<T>)
        return OfOptional<T>();
    else if constexpr (SmartPointer<T>)
        return OfPointer<T>();
    else if constexpr (std::is_pointer_v<T>)
        return OfNullable<T, std::remove_pointer_t<T>>(Kind::BackReference);
    else if constexpr (requires { std::variant_size<T>::value; })
        return OfVariant(static_cast<T*>(nullptr));
    else if constexpr (Map<T>)
        return OfMap<T>();
    else if constexpr (requires { typename T::value_type; })
        return OfList<T>();
    else
        static_assert(false, "This type cannot be stored: list its members with RECORD_FIELDS");
}

} // namespace Shapes

template <class T>
const Shape& ShapeOf()
{
    static const Shape shape = [] {
        Shape described = Shapes::Describe<T>();
        described.type = &typeid(T);
        return described;
    }();
    return shape;
}

} // namespace Platform
