#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// Where one asset lies: a bundle, whose name ignores case, and the exact name of an object in it.
struct ABAddress {
    ABAddress() = default;
    ABAddress(const QString& bundleName, QString object)
        : assetBundleName(bundleName.toLower()), objectName(std::move(object))
    {
    }

    /// From "bundle/Object", as templates write an address.
    static ABAddress FromPath(const QString& path) { return {path.section('/', 0, 0), path.section('/', 1)}; }
    QString Path() const { return assetBundleName + "/" + objectName; }

    bool IsInvalid() const { return assetBundleName.isEmpty() || objectName.isEmpty(); }
    QString ToString() const { return "('" + assetBundleName + "' - '" + objectName + "')"; }
    bool operator==(const ABAddress&) const = default;

    QString assetBundleName;
    QString objectName;

    RECORD_FIELDS(assetBundleName, objectName)
};

} // namespace Vorlane
