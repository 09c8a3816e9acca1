#pragma once

#include <QString>

#include <optional>

/// How bundle files are named and where they lie. The app and the tool that builds the bundles both follow it.
namespace Vorlane::BundleNaming {

inline constexpr auto defaultVariant = "default";
/// Under it, each customization category has a folder for its bundles and their thumbnails.
inline constexpr auto customizationFolder = "assetbundles/CustomizationStore/android";

/// The variant as a file name has it: in lower case, and with the screen quality unless the bundle holds sounds.
QString QualifiedVariant(const QString& bundleName, const QString& variant, const QString& screenQuality);

/// The folder of the customization category that the bundle belongs to.
std::optional<QString> CategoryFolder(const QString& bundleName);

/// The path of a bundle's file, which is the same in the package, in persistent storage and in the cloud.
/// Names may come from a server: throws std::invalid_argument for one that is not a single path component.
QString RelativePath(const QString& bundleName, const QString& qualifiedVariant);

} // namespace Vorlane::BundleNaming
