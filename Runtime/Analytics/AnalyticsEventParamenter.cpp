#include "Runtime/Analytics/AnalyticsEventParamenter.h"

#include "Runtime/Debug/Debug.h"

#include <limits>

namespace Vorlane {

namespace {

QString TextOf(const auto& variant)
{
    return std::visit([](const auto& held) { return FormatArg(held).ToString(); }, variant);
}

} // namespace

AnalyticsEventParamenter AnalyticsEventParamenter::FromString(Name name, const std::optional<QString>& value)
{
    if (!value) {
        Debug::LogError(Format(R"(null value for {0} analytic parameter is not allowed. Using string "null" instead.)",
                               TextOf(name)),
                        typeid(AnalyticsEventParamenter));
    }
    // Lower-casing covers the value alone, so "Win" becomes "win" while a free name keeps its
    // case.
    return {std::move(name), value.value_or("null").toLower()};
}

AnalyticsEventParamenter AnalyticsEventParamenter::FromLong(Name name, std::int64_t value)
{
    return {std::move(name), value};
}

AnalyticsEventParamenter AnalyticsEventParamenter::FromDouble(Name name, double value)
{
    return {std::move(name), value};
}

std::optional<VL_Analytics_Parameters> AnalyticsEventParamenter::parameterName() const
{
    const auto* known = std::get_if<VL_Analytics_Parameters>(&name);
    return known ? std::optional(*known) : std::nullopt;
}

std::optional<QString> AnalyticsEventParamenter::parameterDynamicName() const
{
    const auto* free = std::get_if<QString>(&name);
    return free ? std::optional(*free) : std::nullopt;
}

QString AnalyticsEventParamenter::stringValue() const
{
    // A held empty text reads the same as a value of another kind; `parameterValue()` tells the
    // two apart.
    const auto* text = std::get_if<QString>(&value);
    return text ? *text : QString();
}

std::int64_t AnalyticsEventParamenter::longValue() const
{
    // No conversion takes place: a held double of 3.0 also yields the mark, not 3.
    const auto* number = std::get_if<std::int64_t>(&value);
    return number ? *number : std::numeric_limits<std::int64_t>::min();
}

double AnalyticsEventParamenter::doubleValue() const
{
    const auto* number = std::get_if<double>(&value);
    // `lowest()` is the most negative double; `min()` would be the smallest positive normal one.
    return number ? *number : std::numeric_limits<double>::lowest();
}

QString AnalyticsEventParamenter::NameText() const
{
    return TextOf(name);
}

QString AnalyticsEventParamenter::ValueText() const
{
    return TextOf(value);
}

QString ParametersToString(const AnalyticsParameters& parameters)
{
    QStringList pairs;
    // Without parameters the result is an empty text.
    for (const AnalyticsEventParamenter& parameter : parameters)
        pairs.append(Format("[{0}, {1}]", parameter.NameText(), parameter.ValueText()));
    return pairs.join(", ");
}

} // namespace Vorlane
