#pragma once

#include <QString>

#include <optional>

/// How bundle files are named and where they lie. The app and the tool that builds the bundles both follow it.
namespace Vorlane::BundleNaming {

inline constexpr auto defaultVariant = "default";
/// Under it, each customization category has a folder for its bundles and their thumbnails.
inline constexpr auto customizationFolder = "assetbundles/CustomizationStore/android";

// The bundle and the folder of each customization category.
inline constexpr auto AVATAR_AB = "avatars", AVATAR_FOLDER = "Avatars";
inline constexpr auto BACKGROUND_AB = "app_backgrounds", BACKGROUND_FOLDER = "Backgrounds";
inline constexpr auto CARD_BACK_AB = "card_backs", CARD_BACK_FOLDER = "CardBacks";
inline constexpr auto CARD_AB = "cards", CARD_FOLDER = "Cards";
inline constexpr auto DICE_AB = "dice", DICE_FOLDER = "Dice";
inline constexpr auto DOMINO_AB = "dominoes", DOMINO_FOLDER = "Dominoes";
inline constexpr auto MUSIC_AB = "sndbackground", MUSIC_FOLDER = "Music";
inline constexpr auto BLOCK_AB = "blocks", BLOCK_FOLDER = "Blocks";

/// The variant as a file name has it: in lower case, and with the screen quality unless the bundle holds sounds.
QString QualifiedVariant(const QString& bundleName, const QString& variant, const QString& screenQuality);

/// The folder of the customization category that the bundle belongs to.
std::optional<QString> CategoryFolder(const QString& bundleName);

/// The path of a bundle's file, which is the same in the package, in persistent storage and in the cloud.
/// Names may come from a server: throws std::invalid_argument for one that is not a single path component.
QString RelativePath(const QString& bundleName, const QString& qualifiedVariant);

} // namespace Vorlane::BundleNaming
