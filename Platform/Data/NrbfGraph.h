#pragma once

#include "Platform/Data/DateTime.h"
#include "Platform/Data/Nrbf.h"

#include <QByteArray>

#include <map>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform::Nrbf {

struct Reference {
    ObjectId id;
};

/// Null, a primitive, or a reference to a string, an array or an instance of a class.
using Value = std::variant<std::monostate, bool, std::int64_t, double, DateTime, TimeSpan, Reference>;

struct ClassInfo {
    QString name;
    /// Empty for a system class.
    QString library;
    std::vector<std::string> memberNames;
    /// Set for the members whose values are stored bare, without a record around them.
    std::vector<std::optional<PrimitiveType>> memberPrimitives;
};

/// A string, an instance of a class or, being neither, an array.
struct Object {
    std::optional<QString> text;
    std::shared_ptr<const ClassInfo> classInfo;
    /// The members or the elements.
    std::vector<Value> values;

    bool IsArray() const { return !text && !classInfo; }
    /// Also finds a member that is private to a base class, which is stored as "Base+name".
    const Value* FindMember(std::string_view name) const;
};

/// What a stream says, as plain data: no class that it names is built.
struct Graph {
    Reference root{};
    std::map<ObjectId, Object> objects;
};

/// Throws `DataError` for a damaged stream. Time and memory are bounded by the size of the input.
Graph ParseGraph(const QByteArray& stream);

/// Throws the `DataError` for a stream with this fault.
[[noreturn]] void Fail(const QString& fault);

} // namespace Platform::Nrbf
