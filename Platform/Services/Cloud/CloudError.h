#pragma once

#include "Platform/Data/EnumNames.h"

#include <stdexcept>

namespace Platform {

/// The cloud refused a request or could not be reached.
class CloudError : public std::runtime_error {
public:
    NESTED_ENUM(Code, Unavailable, Unauthenticated, PermissionDenied, NotFound, InvalidArgument);

    CloudError(Code errorCode, const QString& message) : std::runtime_error(message.toStdString()), code(errorCode) {}

    Code code;
};

} // namespace Platform
