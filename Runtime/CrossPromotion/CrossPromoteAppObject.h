#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Localization/LocalizationKeyGroup.h"

namespace Vorlane::CrossPromotion {

/// One of the maker's other apps, with the pictures that advertise it.
struct CrossPromoteAppObject {
    QString AppName;
    QString AppBundleName;
    QString IOSAppId;
    QString LocalFileName;
    QString ThumbnailUrl;

    /// Without the maker's prefix and without spaces.
    QString ShortAppName() const { return QString(AppName).remove("KTR ").remove(' '); }
    LocalizationKeyGroup LocalizedText() const { return {"VL_CrossPromo_" + ShortAppName()}; }

    RECORD_FIELDS(AppName, AppBundleName, IOSAppId, LocalFileName, ThumbnailUrl)
};

} // namespace Vorlane::CrossPromotion
