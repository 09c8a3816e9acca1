/*
 * Opens the store sheet, fills it with a row for each category that offers a choice, and applies
 * the picks on Save. Show wires up the callbacks, and InitStoreContent builds the rows through
 * CreateCategory, which collects them in categories. OnSaveClicked gathers the changed picks from
 * that list, locks the sheet, waits for CustomizationController to download and apply them, and
 * closes the sheet.
 */
#include "Runtime/Customization/UI/VL_CustomizationStore.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane::Customization::UI {
namespace {

/// A row is worth showing when it offers a choice.
bool IsCustomizationCategoryValid(const CustomizationCategory& category)
{
    // Offline only downloaded variants count, so a category with one of five on the device gets no
    // row.
    return ACustomizationStoreCategory<>::GetAvailableVariants(category).size() > 1;
}

} // namespace

TEMPLATE_TYPE(VL_CustomizationStore);

void VL_CustomizationStore::Show()
{
    gemCount->SetActive(VorlaneAdapter::GemEnabled());
    btnSave->Clicked.Subscribe(this, &VL_CustomizationStore::OnSaveClicked);
    // The rows are built behind the indicator, once the sheet has come to rest.
    initializeingLoadingIndicator->Hide([this] { InitStoreContent(); });
    bottomSheet->OnShownAction = [this] { initializeingLoadingIndicator->Show(false); };
    bottomSheet->Show();
}

// Returns null for a category that is absent or not worth showing, and the callers store that null
// as it is. The row keeps a pointer to the category, which must therefore stay in the catalogue.
template <class Row>
Row* VL_CustomizationStore::CreateCategory(const CustomizationConfig::Category& category)
{
    if (!category || !IsCustomizationCategoryValid(*category))
        return nullptr;
    auto* row = Instantiate(categoryTemplate, categoriesParent)->AddComponent<Row>();
    categories.emplace_back(row);
    row->Init(*category);
    return row;
}

void VL_CustomizationStore::CreateAudioCategory(const CustomizationConfig::Category& category)
{
    audioCategory = CreateCategory<CustomizationStoreAudioCategory>(category);
}

void VL_CustomizationStore::CreateCustomPieceCategory(const CustomizationConfig::Category& category)
{
    customPiecesCategory = CreateCategory<CustomizationStoreCustomPieceCategory>(category);
}

void VL_CustomizationStore::CreateBackgroundCategory(const CustomizationConfig::Category& category)
{
    backgroundCategory = CreateCategory<CustomizationStoreBackgroundCategory>(category);
}

void VL_CustomizationStore::CreateAdditionalCustomPieceCategory(const CustomizationConfig::Category& category)
{
    additionalCustomPiecesCategory = CreateCategory<CustomizationStoreCustomPieceCategory>(category);
}

void VL_CustomizationStore::InitStoreContent()
{
    const CustomizationConfig& catalogue = CustomizationController::Config();
    // The order of these calls is the order of categories, and so of the selection that
    // ChangedOptions returns.
    CreateAudioCategory(catalogue.SndBackgrounds);
    CreateCustomPieceCategory(catalogue.CustomPieces);
    CreateBackgroundCategory(catalogue.Backgrounds);
    CreateAdditionalCustomPieceCategory(catalogue.AdditionalCustomPieces);
    VL_AutoLayoutComponentHandler::AddAutoLayoutController(categoriesParent)->EnableLayoutControllersUntilEndOfFrame();
}

Task<> VL_CustomizationStore::OnSaveClicked()
{
    // The picks are read before the first wait, and without changes the sheet closes with no
    // download.
    const CustomizationController::Selection changed = ChangedOptions();
    if (changed.empty()) {
        bottomSheet->Hide();
        co_return;
    }
    ShowLoadingAnimation();
    // The extra frame gives the indicator a chance to appear before the work starts.
    co_await NextFrame();
    // A failure is logged and not passed on, because the sheet has been locked and must still be
    // closed below.
    try {
        co_await CustomizationController::ApplyCustomizationSelection(changed);
    } catch (const std::exception& error) {
        Debug::LogException(error, this);
    }
    savingLoadingIndicator->Hide([this] { bottomSheet->Hide(); });
}

CustomizationController::Selection VL_CustomizationStore::ChangedOptions() const
{
    CustomizationController::Selection changed;
    for (const auto& row : categories) {
        if (row->OptionValueChanged())
            changed.push_back({row->GetCategory().Name, row->GetCurrentItemOptionValue()});
    }
    return changed;
}

void VL_CustomizationStore::ShowLoadingAnimation()
{
    savingLoadingIndicator->node()->ParentNode()->SetActive(true);
    // The queue counts only what is on its way, so its progress falls back to 0 when the last file has arrived.
    savingLoadingIndicator->SetProgressProvider([] {
        return RemoteBundleDownloader::DownloadingRemoteBundles().empty() ? 1 : RemoteBundleDownloader::Progress();
    });
    savingLoadingIndicator->Show();
    // Save, the close button and the blocker are turned off, so a click can neither start a second
    // save nor close the sheet during this one.
    btnSave->SetInteractable(false);
    bottomSheet->btnClose->SetInteractable(false);
    bottomSheet->SetCloseOnBlockerClick(false);
}

} // namespace Vorlane::Customization::UI

#include "moc_VL_CustomizationStore.cpp"
