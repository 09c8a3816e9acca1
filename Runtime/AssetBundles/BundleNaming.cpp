#include "Runtime/AssetBundles/BundleNaming.h"

#include "Platform/Device/Folder.h"

#include <array>
#include <stdexcept>

namespace Vorlane::BundleNaming {
namespace {

struct Category {
    const char* bundleName;
    const char* folder;
};

constexpr std::array customizationStoreCategories{
    Category{"avatars", "Avatars"},
    Category{"app_backgrounds", "Backgrounds"},
    Category{"card_backs", "CardBacks"},
    Category{"cards", "Cards"},
    Category{"dice", "Dice"},
    Category{"dominoes", "Dominoes"},
    Category{"sndbackground", "Music"},
    Category{"blocks", "Blocks"},
};

constexpr auto plainFolder = "assetbundles/android";

bool HoldsSounds(const QString& bundleName)
{
    return bundleName.startsWith("snd", Qt::CaseInsensitive) && !bundleName.contains("thumbnail", Qt::CaseInsensitive);
}

} // namespace

QString QualifiedVariant(const QString& bundleName, const QString& variant, const QString& screenQuality)
{
    return HoldsSounds(bundleName) ? variant.toLower() : variant.toLower() + "_" + screenQuality;
}

std::optional<QString> CategoryFolder(const QString& bundleName)
{
    for (const Category& category : customizationStoreCategories) {
        if (bundleName.startsWith(category.bundleName, Qt::CaseInsensitive))
            return category.folder;
    }
    return std::nullopt;
}

QString RelativePath(const QString& bundleName, const QString& qualifiedVariant)
{
    const QString fileName = (bundleName + "." + qualifiedVariant).toLower();
    if (!Platform::Folder::IsPlainName(bundleName) || !Platform::Folder::IsPlainName(qualifiedVariant))
        throw std::invalid_argument("Refused the bundle name " + fileName.toStdString());

    const std::optional<QString> category = CategoryFolder(bundleName);
    const QString folder = category ? customizationFolder + ("/" + *category) : plainFolder;
    return folder + "/" + fileName;
}

} // namespace Vorlane::BundleNaming
