/*
 * Fills a dropdown with the localized names of an option's choices, and turns the chosen position
 * back into the stored choice. `innerOptions` joins the two by index, so it keeps the order of the
 * texts.
 */
#include "Runtime/UI/Components/Options/GameOptionDrawerList.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Localization/LocalizationController.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(GameOptionDrawerList);

void GameOptionDrawerList::LoadCurrentValue()
{
    innerOptions = dynamic_cast<IGameOptionList&>(*gameOption).GetListOptions();
    QStringList texts;
    for (const QString& choice : innerOptions)
        texts.append(LocalizationController::GetString("GM_GameOptions_" + gameOption->GetName() + "_" + choice));
    dropDown->SetOptions(texts);
    if (innerOptions.isEmpty())
        return;

    // A stored value that is not among the choices leaves the selection as `SetOptions` left it.
    if (const auto index = innerOptions.indexOf(gameOption->LoadValue()); index >= 0)
        dropDown->SetValueWithoutNotify(static_cast<int>(index));
    // With a `layoutHeight` of 56, an `optionHeight` of 10 and 4 choices, the row is 56 + 10 * 3 =
    // 86 high.
    SetRowHeight(layoutHeight + optionHeight * static_cast<double>(innerOptions.size() - 1));
}

void GameOptionDrawerList::SaveValue()
{
    // A copy, since saving the language loads this drawer again.
    if (!innerOptions.isEmpty())
        gameOption->SaveValue(QString(innerOptions[dropDown->Value()]));
}

} // namespace Vorlane::UI

#include "moc_GameOptionDrawerList.cpp"
