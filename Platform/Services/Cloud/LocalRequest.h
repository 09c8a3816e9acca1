#pragma once

#include "Platform/Data/JsonTree.h"
#include "Platform/Device/Device.h"
#include "Platform/Services/Cloud/CloudError.h"
#include "Platform/Services/Local/LocalFaults.h"

namespace Platform {

/// Fails a request to the local cloud as a real one fails without a network, or when `fault` is in force.
inline void RequireLocalCloud(Fault fault)
{
    if (!Device::IsOnline())
        throw CloudError(CloudError::Code::Unavailable, "The cloud cannot be reached: the device is offline");
    if (LocalFaults().contains(fault))
        throw CloudError(CloudError::Code::Unavailable, "The cloud did not answer");
}

/// Throws CloudError, naming `source`, unless the text is a JSON object.
inline JsonTree ParseObject(const QString& text, const QString& source)
{
    try {
        if (JsonTree tree = ParseJson(text); tree.is_object())
            return tree;
    } catch (const DataError& error) {
        throw CloudError(CloudError::Code::InvalidArgument, source + ": " + error.what());
    }
    throw CloudError(CloudError::Code::InvalidArgument, source + " is not a JSON object");
}

} // namespace Platform
