#pragma once

#include "Platform/Widgets/Label.h"
#include "Runtime/Localization/LocalizationKeyGroup.h"

namespace Vorlane {

/// A label that shows the text of a key, and follows the language:
///
///     LocalizedText { key: "VL_MainMenu_Rules" }
///
/// With a blank key it is an ordinary label.
class LocalizedText : public Label {
    Q_OBJECT
    Q_PROPERTY(QString key READ Key WRITE Set NOTIFY keyChanged)
    Q_PROPERTY(QStringList args READ Args WRITE SetArgs NOTIFY keyChanged)
    /// The text is never shown but read out: the name of a control for a screen reader. It follows every language at
    /// once, where a hidden label waits until it shows.
    Q_PROPERTY(bool forScreenReader MEMBER forScreenReader)

public:
    explicit LocalizedText(QQuickItem* parent = nullptr);

    QString Key() const { return shown.key; }
    QStringList Args() const { return shown.args; }

    /// These keep the arguments.
    void Set(const QString& key) { Set(key, shown.args); }
    void Set(const char* key) { Set(key, shown.args); }
    void Set(VL_Localization_Key key) { Set(key, shown.args); }
    void Set(GM_Localization_Key key) { Set(key, shown.args); }

    void Set(const LocalizationKeyGroup& group) { Set(group, group.args); }
    void Set(const LocalizationKeyGroup& key, const QStringList& args);
    void SetArgs(const QStringList& args) { Set(shown, args); }

    /// Shows this text, whatever the language, until a key is set again.
    void ForceText(const QString& text);
    void UpdateText();
    /// Looks the text up again in the language just applied; a label that is not shown does so when it shows again.
    void OnLanguageFilesChanged();

Q_SIGNALS:
    void keyChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    LocalizationKeyGroup shown;
    bool languageChangedWhileHidden = false;
    bool forScreenReader = false;
};

} // namespace Vorlane
