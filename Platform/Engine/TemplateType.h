#pragma once

#include "Platform/Engine/Templates.h"

#include <qqml.h>

/// Lets templates create this class under its own name. Goes into the class's .cpp, inside its namespace.
#define TEMPLATE_TYPE(Type)                                                                                            \
    [[maybe_unused]] static const bool registered##Type = ::Platform::Detail::AddTemplateType(                         \
        [] { qmlRegisterType<Type>(::Platform::Detail::templateModule, 1, 0, #Type); })
