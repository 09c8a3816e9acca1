/*
 * Reads versions from dotted text or from an old integer, and writes them back as text. Both
 * constructors start from the zeros of the member initialisers, so whatever they do not set stays
 * 0 or empty. The conversion of legacy numbers builds on the digit constructor and then corrects
 * its result.
 */
#include "Runtime/Misc/Utilities/SemanticVersion.h"

#include "Runtime/Debug/Debug.h"

#include <QStringList>

namespace Vorlane {

constexpr int numberedParts = 3;

SemanticVersion::SemanticVersion(const QString& version, const QString& build)
{
    const QStringList parts = version.trimmed().split('.');
    if (parts.size() < numberedParts) {
        Debug::LogException(DataError(Format("The version \"{0}\" has fewer than three parts", version)));
        return;
    }

    major = parts[0].toInt();
    minor = parts[1].toInt();
    patch = parts[2].toInt();
    for (const QString& part : parts.mid(numberedParts))
        rest += '.' + part;
    buildNumber = build.toInt();
}

SemanticVersion::SemanticVersion(int versionNumber)
{
    // Short numbers are filled with zeros on the right, so 21 becomes "210" and reads as 2.1.0; a
    // negative one counts as 0.
    const QString digits = QString::number(std::max(versionNumber, 0)).leftJustified(numberedParts, '0');
    major = digits[0].digitValue();
    minor = digits[1].digitValue();
    patch = digits[2].digitValue();
}

SemanticVersion SemanticVersion::ConvertLegacyIntegerVersion(int legacyIntegerVersion)
{
    SemanticVersion version(legacyIntegerVersion);
    if (version.major > 1) {
        // Each major step above 1 is worth ten minor ones: 215 is first 2.1.5, then 1.11.5, for
        // which `ToInt` gives 215 again.
        version.minor += (version.major - 1) * 10;
        version.major = 1;
    }
    return version;
}

QString SemanticVersion::ToString() const
{
    return Format("{0}({1})", ToStringNoBuildNumber(), buildNumber);
}

QString SemanticVersion::ToStringNoBuildNumber() const
{
    return Format("{0}.{1}.{2}{3}", major, minor, patch, rest);
}

} // namespace Vorlane
