/*
 * Turns a bundle's name and variant into the path of its file. QualifiedVariant makes the variant
 * part, and RelativePath takes it, refuses names that are not plain and asks CategoryFolder where
 * the file belongs.
 */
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
    Category{AVATAR_AB, AVATAR_FOLDER},       Category{BACKGROUND_AB, BACKGROUND_FOLDER},
    Category{CARD_BACK_AB, CARD_BACK_FOLDER}, Category{CARD_AB, CARD_FOLDER},
    Category{DICE_AB, DICE_FOLDER},           Category{DOMINO_AB, DOMINO_FOLDER},
    Category{MUSIC_AB, MUSIC_FOLDER},         Category{BLOCK_AB, BLOCK_FOLDER},
};

constexpr auto plainFolder = "assetbundles/android";

bool HoldsSounds(const QString& bundleName)
{
    // A name such as "sndbackground_thumbnails" fails the second test, so its variant carries the
    // screen quality.
    return bundleName.startsWith("snd", Qt::CaseInsensitive) && !bundleName.contains("thumbnail", Qt::CaseInsensitive);
}

} // namespace

QString QualifiedVariant(const QString& bundleName, const QString& variant, const QString& screenQuality)
{
    // With the quality "hd", "Default" becomes "default_hd" for "dice" but "default" for
    // "sndbackground".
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
    // Each part is checked by itself before a folder is put in front, since a separator inside a
    // name would lead the path elsewhere.
    if (!Platform::Folder::IsPlainName(bundleName) || !Platform::Folder::IsPlainName(qualifiedVariant))
        throw std::invalid_argument("Refused the bundle name " + fileName.toStdString());

    const std::optional<QString> category = CategoryFolder(bundleName);
    // The category folder keeps its capitals; just the file name is in lower case.
    const QString folder = category ? customizationFolder + ("/" + *category) : plainFolder;
    return folder + "/" + fileName;
}

} // namespace Vorlane::BundleNaming
