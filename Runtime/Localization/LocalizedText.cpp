#include "Runtime/Localization/LocalizedText.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Localization/LocalizationController.h"

#include <utility>

namespace Vorlane {

TEMPLATE_TYPE(LocalizedText);

LocalizedText::LocalizedText(QQuickItem* parent) : Label(parent)
{
    LocalizationController::OnActiveLocalizationChanged.Subscribe(this, &LocalizedText::OnLanguageFilesChanged);
}

void LocalizedText::Set(const LocalizationKeyGroup& key, const QStringList& args)
{
    shown = {key.key, args};
    UpdateText();
    Q_EMIT keyChanged();
}

void LocalizedText::ForceText(const QString& text)
{
    Set(QString());
    SetText(text);
}

void LocalizedText::UpdateText()
{
    // A template may give the key before its arguments.
    if (isComponentComplete() && !shown.key.trimmed().isEmpty())
        SetText(LocalizationController::GetString(shown));
}

void LocalizedText::OnLanguageFilesChanged()
{
    if (!isVisible() && !forScreenReader) {
        languageChangedWhileHidden = true;
        return;
    }
    UpdateText();
}

void LocalizedText::itemChange(ItemChange change, const ItemChangeData& data)
{
    Label::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && std::exchange(languageChangedWhileHidden, false))
        UpdateText();
}

void LocalizedText::componentComplete()
{
    Label::componentComplete();
    // The top bar and the menu are built, hidden, before there is a language; they get their texts when it is applied.
    if (isVisible() || LocalizationController::instance().IsUsable())
        UpdateText();
}

} // namespace Vorlane

#include "moc_LocalizedText.cpp"
