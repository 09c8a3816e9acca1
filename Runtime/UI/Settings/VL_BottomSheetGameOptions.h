/*
 * Turns lists of options into drawers, each made from the template for its kind, and sends their
 * changes through a single handler. CreateOptionInternal instantiates a drawer, wires it to its
 * option and records it. A derived sheet calls this Prompt first and the creation methods after
 * it, since the options are handed over there.
 */
#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/Game/GameOptions.h"
#include "Runtime/Misc/UI/TextSizeUniformizer.h"
#include "Runtime/UI/Components/Options/GameOptionDrawerBase.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowBottomSheet.h"

namespace Vorlane::UI {

class GameOptionDrawerButton;

/// A sheet of option drawers. Closing it saves them all once more, and offers a new game when a change needs one.
class VL_BottomSheetGameOptions : public Behaviour {
    Q_OBJECT

public:
    using Options = std::vector<std::shared_ptr<GameOption>>;

    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowBottomSheet, bottomSheet)
    TEMPLATE_REF(QQmlComponent, optionToggleTemplate)
    TEMPLATE_REF(QQmlComponent, optionSliderTemplate)
    TEMPLATE_REF(QQmlComponent, optionListTemplate)
    TEMPLATE_REF(QQmlComponent, optionTextTemplate)
    TEMPLATE_REF(QQmlComponent, optionButtonTemplate)
    TEMPLATE_REF(QQmlComponent, optionCategoryTemplate)
    TEMPLATE_REF(Platform::Node, optionsParent)
    /// Optional.
    TEMPLATE_REF(Vorlane::TextSizeUniformizer, optionTextUniformizer)

    virtual VL_BottomSheetGameOptions& Prompt(const LocalizationKeyGroup& titleKey, ScreenType screenType,
                                              Options options, std::function<void(QString)> onGameOptionChanged);
    /// Without the closing pass.
    void Hide() { bottomSheet->Hide(); }

protected:
    void OnCreated() override;

    void CreateOptionCategory(const QString& titleLocalizedKey);
    /// A drawer for each option of a kind that has one.
    void CreateOptions(const Options& options);
    void CreateOptionToggle(IGameOption<bool>& option) { CreateOptionInternal(optionToggleTemplate, option); }
    void CreateOptionList(IGameOption<QString>& option) { CreateOptionInternal(optionListTemplate, option); }
    GameOptionDrawerButton& CreateOptionButton(IGameOption<bool>& option);
    void UniformizeTitles();

    // Kept apart so that a derived sheet can place the two groups under different categories. The
    // shared pointers keep each option alive for as long as its list holds it.
    Options gameOptions;
    Options appOptions;

private:
    // T is deduced from the option and picks the drawer type, so an IGameOption<bool> needs a
    // template that holds a GameOptionDrawerBase<bool>.
    template <class T>
    GameOptionDrawerBase<T>* CreateOptionInternal(Template* source, IGameOption<T>& option)
    {
        auto* drawer = Instantiate<GameOptionDrawerBase<T>>(source, optionsParent);
        // The callback captures the sheet, so no drawer may report a change after the sheet is
        // gone.
        drawer->Init(option, [this](const QString& name) { OnAnyGameOptionChanged(name); });
        // Stored by their common base, since drawers of bool and of QString share this list.
        drawedOptions.push_back(drawer);
        return drawer;
    }

    void OnAnyGameOptionChanged(const QString& optionName);
    void OnSaveClicked();

    std::vector<GameOptionDrawer*> drawedOptions;
    std::function<void(QString)> OnGameOptionChanged;
    bool savingOptions = false;
    bool requestNewGame = false;
};

} // namespace Vorlane::UI
