#pragma once

#include "Platform/Data/Nrbf.h"
#include "Platform/Data/ObjectStream.h"

#include <map>

namespace Platform::Nrbf {

/// What stands for a C++ type in a stream.
struct Type {
    QString name;
    /// False for the app's own classes and enums, and for arrays of them.
    bool isSystem = true;
    std::optional<PrimitiveType> primitive = std::nullopt;
};

/// Names types for one stream.
class Types {
public:
    explicit Types(const TypeBinder& typeBinder) : binder(typeBinder) {}

    const Type& Of(const Shape& shape);
    /// The generic system class `name` with these arguments.
    Type Generic(const QString& name, std::initializer_list<const Shape*> arguments);

    /// Whether a class of the stream is the record or enum of this shape. Versions of libraries do not count.
    bool Matches(const Shape& shape, const QString& name, const QString& library);

private:
    Type Describe(const Shape& shape);

    const TypeBinder& binder;
    std::map<const Shape*, Type> known;
};

/// The primitive that holds the numbers of an integer or an enum.
PrimitiveType NumberType(const Shape& shape);

} // namespace Platform::Nrbf
