#pragma once

#include "Platform/Data/Json.h"

#include <nlohmann/json.hpp>

// JSON of no fixed shape. This header is slow to compile: include it in source files only.

namespace Platform {

using JsonTree = nlohmann::ordered_json;

/// Throws `DataError` for a text that is malformed or nested too deeply.
JsonTree ParseJson(const QString& text);
QString JsonText(const JsonTree& tree, JsonLayout layout = JsonLayout::Compact);

JsonTree WriteJsonTree(Slot value);
void ReadJsonTree(const JsonTree& tree, Slot value, JsonCollections collections);

template <class T>
JsonTree ToJsonTree(const T& value)
{
    return WriteJsonTree(Slot::Of(value));
}

template <class T>
T FromJsonTree(const JsonTree& tree, JsonCollections collections = JsonCollections::Append)
{
    T value{};
    ReadJsonTree(tree, Slot::Of(value), collections);
    return value;
}

} // namespace Platform

/// Lets a tree take and give `QString`s.
template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(Platform::JsonTree& tree, const QString& text) { tree = text.toStdString(); }
    static void from_json(const Platform::JsonTree& tree, QString& text)
    {
        text = QString::fromStdString(tree.get<std::string>());
    }
};
