/*
 * Gives the adapters default names for events and parameters, taken from the enumerators
 * themselves. An adapter overrides just the names that its provider spells differently.
 */
#pragma once

#include "Runtime/Analytics/Analytics/IAnalyticsServiceController.h"

namespace Vorlane {

/// The base of the adapters: events and parameters go by their own names, in lower case.
class AAnalyticsServiceController : public IAnalyticsServiceController {
public:
    QString GetAdEventName(VL_Analytics_Ad_Event evt) const override { return WireName(evt); }
    QString GetCustomEventName(VL_Analytics_Custom_Event evt) const override { return WireName(evt); }
    QString GetConversionUAEventName(VL_Analytics_Conversion_UA_Event evt) const override { return WireName(evt); }
    QString GetGameEventName(GM_Analytics_Event evt) const override { return WireName(evt); }

    QString GetConversionPersonaEventName(VL_Analytics_Conversion_Persona_Event evt) const override
    {
        return WireName(evt);
    }

    QString GetConversionLifecycleEventName(VL_Analytics_Conversion_Lifecycle_Event evt) const override
    {
        return WireName(evt);
    }

    QString GetConversionRetentionEventName(VL_Analytics_Conversion_Retention_Event evt) const override
    {
        return WireName(evt);
    }

    // Adapters change known names through GetParameterNameInternal; a name given as free text
    // skips that hook and is only lowered, so "AD_PLATFORM" becomes "ad_platform".
    QString GetParameterName(const AnalyticsEventParamenter& parameter) const
    {
        const auto known = parameter.parameterName();
        return known ? GetParameterNameInternal(*known) : parameter.NameText().toLower();
    }

protected:
    virtual QString GetParameterNameInternal(VL_Analytics_Parameters parameter) const { return WireName(parameter); }

    // Renaming an enumerator therefore also renames what the provider receives, unless an adapter
    // maps it. AD_SOURCE goes out as "ad_source".
    static QString WireName(NamedEnum auto value) { return ToString(value).toLower(); }
};

} // namespace Vorlane
