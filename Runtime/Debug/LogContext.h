#pragma once

#include <QString>

#include <type_traits>
#include <typeinfo>

namespace Vorlane {

/// A type's name with its namespaces, such as "Vorlane::SceneController".
QString FullTypeName(const std::type_info& type);
/// A type's name without namespaces and template arguments.
QString TypeName(const std::type_info& type);

/// Who a log entry is about: a text as it stands, or the name of a type or of an object's class.
struct LogContext {
    LogContext() = default;
    LogContext(QString text) : name(std::move(text)) {}
    LogContext(const char* text) : name(text) {}
    LogContext(const std::type_info& type) : name(TypeName(type)) {}

    template <class Object>
        requires std::is_class_v<Object>
    LogContext(const Object* object) : name(object ? TypeName(typeid(*object)) : QString())
    {
    }

    QString name;
};

} // namespace Vorlane
