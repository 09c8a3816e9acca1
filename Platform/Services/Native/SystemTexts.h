#pragma once

#include "Platform/Data/EnumNames.h"

#include <QStringList>

namespace Platform {

/// The words of what the phone's system draws itself: the checkout, the share sheet and their buttons.
NAMED_ENUM(SystemText, Share, CopyToClipboard, Cancel, Ok, BuyFor, TestPurchase, RenewsMonthly, RenewsEveryMonths,
           EndsAfterRenewals, PaymentFailed, NothingWasBought);

/// The languages the system speaks, as two-letter codes, English first.
const QStringList& SystemLanguages();

/// In the language of the device, as a phone speaks the language it is set to whatever the app chose; in English when
/// the system does not speak that language. A text may hold `Format` placeholders.
QString SystemString(SystemText text);
QString SystemString(SystemText text, const QString& language);

} // namespace Platform
