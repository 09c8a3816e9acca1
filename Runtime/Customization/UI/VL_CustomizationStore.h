#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/Customization/CustomizationController.h"
#include "Runtime/UI/Components/VL_LoadingIndicator.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowBottomSheet.h"

namespace Vorlane::Customization::UI {

class ACustomizationStoreCategory;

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
    template <class Row>
    void CreateCategory(const CustomizationConfig::Category& category);

    Task<> OnSaveClicked();
    CustomizationController::Selection ChangedOptions() const;
    void ShowLoadingAnimation();

    std::vector<Ref<ACustomizationStoreCategory>> categories;
};

} // namespace Vorlane::Customization::UI
