#pragma once

#include "Platform/Data/Record.h"

#include <compare>
#include <tuple>

namespace Vorlane {

/// A version such as 1.2.3. Versions compare by their three numbers alone.
struct SemanticVersion {
    SemanticVersion() = default;
    /// A part that is no number counts as 0. A text of fewer than three parts is logged and reads as 0.0.0.
    explicit SemanticVersion(const QString& version, const QString& build = {});
    /// From the first three digits: 215 is 2.1.5.
    explicit SemanticVersion(int versionNumber);

    /// Older builds counted on past 1.9.9 with 200, which stands for 1.10.0.
    static SemanticVersion ConvertLegacyIntegerVersion(int legacyIntegerVersion);

    /// "1.2.3.4(56)"
    QString ToString() const;
    QString ToStringNoBuildNumber() const;
    int ToInt() const { return major * 100 + minor * 10 + patch; }

    std::weak_ordering operator<=>(const SemanticVersion& other) const
    {
        return std::tie(major, minor, patch) <=> std::tie(other.major, other.minor, other.patch);
    }
    std::weak_ordering operator<=>(const QString& other) const { return *this <=> SemanticVersion(other); }
    bool operator==(const SemanticVersion& other) const { return std::is_eq(*this <=> other); }

    int major = 0;
    int minor = 0;
    int patch = 0;
    /// The parts after the third, each with its dot.
    QString rest;
    int buildNumber = 0;

    RECORD_FIELDS(major, minor, patch, rest, buildNumber)
};

} // namespace Vorlane
