/*
 * Tells which ad mediation a revenue report comes from.
 */
#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::Ads {

NAMED_ENUM(MediationType, NONE, APPLOVIN);

} // namespace Vorlane::Ads
