#pragma once

#include "Runtime/Analytics/AnalyticsVocabulary.h"

#include <cstdint>
#include <variant>

namespace Vorlane {

/// One named value of an event. A text value is lower-cased.
class AnalyticsEventParamenter {
public:
    /// A name of the vocabulary, or a free one.
    using Name = std::variant<VL_Analytics_Parameters, QString>;
    using Value = std::variant<QString, std::int64_t, double>;

    /// A missing text is logged as an error and becomes "null".
    static AnalyticsEventParamenter FromString(Name name, const std::optional<QString>& value);
    static AnalyticsEventParamenter FromLong(Name name, std::int64_t value);
    static AnalyticsEventParamenter FromDouble(Name name, double value);

    /// None for a parameter with a free name.
    std::optional<VL_Analytics_Parameters> parameterName() const;
    /// None for a parameter with a name of the vocabulary.
    std::optional<QString> parameterDynamicName() const;
    const Value& parameterValue() const { return value; }
    /// The value of one kind, or else a mark that it is of another: the empty text, the smallest integer and the
    /// lowest double.
    QString stringValue() const;
    std::int64_t longValue() const;
    double doubleValue() const;

    /// The name as it is written, before a provider has its say.
    QString NameText() const;
    QString ValueText() const;

private:
    AnalyticsEventParamenter(Name newName, Value newValue) : name(std::move(newName)), value(std::move(newValue)) {}

    Name name;
    Value value;
};

using AnalyticsParameters = std::vector<AnalyticsEventParamenter>;

/// For the log: "[NAME, home], [TOTAL, 3]".
QString ParametersToString(const AnalyticsParameters& parameters);

} // namespace Vorlane
