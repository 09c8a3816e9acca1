#pragma once

#include "Runtime/Namespaces.h"

#include <QStringList>

namespace Vorlane {

enum class VL_Localization_Key;
enum class GM_Localization_Key;

/// A text key with the arguments for its placeholders. Every form of key converts to it.
/// An argument goes into the text unchanged, even one that is itself a key.
struct LocalizationKeyGroup {
    LocalizationKeyGroup() = default;
    LocalizationKeyGroup(QString textKey, QStringList arguments = {});
    LocalizationKeyGroup(const char* textKey, QStringList arguments = {});
    LocalizationKeyGroup(VL_Localization_Key textKey, QStringList arguments = {});
    LocalizationKeyGroup(GM_Localization_Key textKey, QStringList arguments = {});

    bool operator==(const LocalizationKeyGroup&) const = default;

    QString key;
    QStringList args;
};

} // namespace Vorlane
