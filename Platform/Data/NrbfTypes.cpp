/*
 * Works out the .NET name under which a C++ shape is stored, and checks class names from a stream
 * against it. Of is the way in: it caches what Describe makes, and Describe comes back to it
 * through Generic for the arguments of lists, maps and nullable values. Matches relies on the same
 * names, so reading and writing agree on them.
 */
#include "Platform/Data/NrbfTypes.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>
#include <cxxabi.h>

namespace Platform::Nrbf {

namespace {

using Kind = Shape::Kind;

constexpr auto systemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

QString ClassName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    // "Platform::(anonymous namespace)::Box<int>" becomes "Platform.Box". Describe adds the type
    // argument back from the shape, in .NET notation.
    return QString(name.get()).section('<', 0, 0).remove("(anonymous namespace)::").replace("::", ".");
}

/// "A`1[[B, Library, Version=1.0.0.0]]" becomes "A`1[[B]]".
QString WithoutLibraries(QString name)
{
    // The comma between two arguments stays: a bracket follows it at once, and the pattern needs
    // at least one other character.
    static const QRegularExpression library(R"(,[^\[\]]++)");
    return name.remove(library);
}

QString SimpleName(const QString& library)
{
    return library.section(',', 0, 0).trimmed();
}

Type Primitive(const QString& name, PrimitiveType primitive)
{
    return {.name = "System." + name, .primitive = primitive};
}

} // namespace

PrimitiveType NumberType(const Shape& shape)
{
    // A uint32_t has four bytes too but can exceed 2147483647, so it goes into an Int64.
    const bool fitsInt32 = shape.size <= sizeof(std::int32_t) && *shape.type != typeid(std::uint32_t);
    return fitsInt32 ? PrimitiveType::Int32 : PrimitiveType::Int64;
}

const Type& Types::Of(const Shape& shape)
{
    // Describe may add entries for type arguments before this one goes in. References handed out
    // earlier stay valid, because a std::map never moves its nodes.
    const auto found = known.find(&shape);
    return found != known.end() ? found->second : known.emplace(&shape, Describe(shape)).first->second;
}

Type Types::Generic(const QString& name, std::initializer_list<const Shape*> arguments)
{
    QStringList qualified;
    for (const Shape* argument : arguments) {
        const Type& type = Of(*argument);
        qualified.push_back("[" + type.name + ", " + (type.isSystem ? systemLibrary : binder.OwnLibraryName()) + "]");
    }
    return {name + "`" + QString::number(arguments.size()) + "[" + qualified.join(',') + "]"};
}

bool Types::Matches(const Shape& shape, const QString& name, const QString& library)
{
    if (SimpleName(library) != SimpleName(binder.OwnLibraryName()))
        return false;
    if (name == Of(shape).name)
        return true;
    // Type arguments carry full library names with versions, so both sides are compared without
    // them.
    const QString expected = WithoutLibraries(Of(shape).name);
    return WithoutLibraries(binder.BindToType(name)) == expected || WithoutLibraries(name) == expected;
}

Type Types::Describe(const Shape& shape)
{
    switch (shape.kind) {
    case Kind::Bool: return Primitive("Boolean", PrimitiveType::Boolean);
    case Kind::Integer:
        return Primitive(NumberType(shape) == PrimitiveType::Int32 ? "Int32" : "Int64", NumberType(shape));
    case Kind::Float: return Primitive("Single", PrimitiveType::Single);
    case Kind::Double: return Primitive("Double", PrimitiveType::Double);
    case Kind::Date: return Primitive("DateTime", PrimitiveType::DateTime);
    case Kind::Span: return Primitive("TimeSpan", PrimitiveType::TimeSpan);
    case Kind::Text:
    case Kind::RawJson: return {"System.String"};
    case Kind::List: return Generic("System.Collections.Generic.List", {&shape.element()});
    case Kind::Map: return Generic("System.Collections.Generic.Dictionary", {&shape.key(), &shape.element()});
    case Kind::Enum:
    case Kind::Record: {
        const QString name = binder.StoredName(ClassName(*shape.type));
        return {.name = shape.typeArgument ? Generic(name, {&shape.typeArgument()}).name : name, .isSystem = false};
    }
    case Kind::Optional:
    case Kind::Variant:
    case Kind::Pointer:
    case Kind::BackReference: break;
    }

    if (shape.subTypes)
        return {"System.Object"};
    // Everything else may be null as it is.
    const Shape& element = shape.element();
    // Numbers and enums are value types in .NET and need a wrapper to be null: an optional int is
    // a "System.Nullable`1" of System.Int32, while an optional record goes by the record's own
    // name.
    return Of(element).primitive || element.kind == Kind::Enum ? Generic("System.Nullable", {&element}) : Of(element);
}

} // namespace Platform::Nrbf
