/*
 * Builds the catalogue from the remote config and finds its categories by name. Each accepted
 * category is held both in its own field and in the list, as one shared object.
 */
#include "Runtime/Customization/CustomizationConfig.h"

#include "Runtime/Customization/CustomStoreRemoteConfig.h"
#include "Runtime/Debug/Debug.h"

#include <algorithm>

namespace Vorlane::Customization {

CustomizationConfig::CustomizationConfig(const CustomStoreRemoteConfig& config)
{
    const auto add = [this](const std::optional<CustomStoreCategoryRemoteConfig>& category) -> Category {
        if (!category)
            return nullptr;
        // The search covers the categories added so far, so the order of the calls below decides
        // which of two equal names is kept, as well as the order of the list.
        if (Find(category->BundleName)) {
            Debug::LogError("Skipped a second customization category named " + category->BundleName);
            return nullptr;
        }
        return Categories.emplace_back(std::make_shared<CustomizationCategory>(*category));
    };
    SndBackgrounds = add(config.SndBackgrounds);
    CustomPieces = add(config.CustomPieces);
    Backgrounds = add(config.Backgrounds);
    AdditionalCustomPieces = add(config.AdditionalCustomPieces);
}

const CustomizationCategory* CustomizationConfig::Find(const QString& name) const
{
    const auto category = std::ranges::find_if(
        Categories, [&](const Category& each) { return each->Name.compare(name, Qt::CaseInsensitive) == 0; });
    // The catalogue keeps ownership; the caller gets a plain pointer.
    return category == Categories.end() ? nullptr : category->get();
}

} // namespace Vorlane::Customization
