#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Localization/LocalizationKeyGroup.h"

namespace Vorlane {

/// A text key as a field of a settings record: {"key": "VL_MainMenu_Rules"}.
struct LocalizationKey {
    QString key;
    QStringList args;

    QString ToString() const { return key; }
    operator LocalizationKeyGroup() const { return {key, args}; }
    bool operator==(const LocalizationKey&) const = default;

    RECORD_FIELDS(key, args)
};

} // namespace Vorlane
