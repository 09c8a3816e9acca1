#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/Customization/CustomizationController.h"
#include "Runtime/Customization/UI/CustomizationStoreAudioCategory.h"
#include "Runtime/Customization/UI/CustomizationStorePictureCategory.h"
#include "Runtime/UI/Components/VL_LoadingIndicator.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowBottomSheet.h"

namespace Vorlane::Customization::UI {

/// The sheet in which the player picks music, pieces and background. Nothing changes in the game until Save.
class VL_CustomizationStore : public Behaviour {
    Q_OBJECT

public:
    static constexpr auto templateName = "VL_CustomizationStoreView";

    void Show();

    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowBottomSheet, bottomSheet)
    TEMPLATE_REF(Platform::Node, categoriesParent)
    /// Holds a `CustomizationRow`.
    TEMPLATE_REF(QQmlComponent, categoryTemplate)
    TEMPLATE_REF(Vorlane::UI::VL_LoadingIndicator, initializeingLoadingIndicator)
    /// Its parent covers the rows.
    TEMPLATE_REF(Vorlane::UI::VL_LoadingIndicator, savingLoadingIndicator)
    TEMPLATE_REF(Platform::Button, btnSave)
    TEMPLATE_REF(Platform::Node, gemCount)

private:
    void InitStoreContent();
    /// Each leaves out a category that the catalogue lacks, or that offers no choice.
    void CreateAudioCategory(const CustomizationConfig::Category& category);
    void CreateCustomPieceCategory(const CustomizationConfig::Category& category);
    void CreateBackgroundCategory(const CustomizationConfig::Category& category);
    void CreateAdditionalCustomPieceCategory(const CustomizationConfig::Category& category);
    template <class Row>
    Row* CreateCategory(const CustomizationConfig::Category& category);

    Task<> OnSaveClicked();
    CustomizationController::Selection ChangedOptions() const;
    void ShowLoadingAnimation();

    Ref<CustomizationStoreAudioCategory> audioCategory;
    Ref<CustomizationStoreCustomPieceCategory> customPiecesCategory;
    Ref<CustomizationStoreBackgroundCategory> backgroundCategory;
    Ref<CustomizationStoreCustomPieceCategory> additionalCustomPiecesCategory;
    /// Every row, in the order of building.
    std::vector<Ref<ACustomizationStoreCategory<>>> categories;
};

} // namespace Vorlane::Customization::UI
