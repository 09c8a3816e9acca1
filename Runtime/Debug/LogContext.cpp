/*
 * Turns C++ runtime type information into the names that log entries carry as their context.
 */
#include "Runtime/Debug/LogContext.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vorlane {

QString FullTypeName(const std::type_info& type)
{
    // The demangler allocates its result with malloc, so std::free must release it. On failure it
    // returns null, and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : type.name();
}

QString TypeName(const std::type_info& type)
{
    // What a template makes is the class itself, wrapped by Qt.
    static const QString templateWrapper = "QQmlPrivate::QQmlElement<";
    // The Qt wrapper has to go first, or its own name would be the result. Template arguments are
    // cut before the namespaces, so that a "::" inside them does not count:
    // "Vorlane::Box<Other::Item>" becomes "Vorlane::Box", then "Box".
    QString name = FullTypeName(type);
    if (name.startsWith(templateWrapper) && name.endsWith('>'))
        name = name.sliced(templateWrapper.size()).chopped(1);
    return name.section('<', 0, 0).section("::", -1);
}

} // namespace Vorlane
