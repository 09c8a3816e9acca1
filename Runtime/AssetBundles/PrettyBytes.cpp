/*
 * Writes a byte count for people, trying the units from the largest down and falling back to plain
 * bytes.
 */
#include "Runtime/AssetBundles/PrettyBytes.h"

#include "Platform/Data/Format.h"
#include "Platform/Device/Device.h"
#include "Runtime/Namespaces.h"

#include <QLocale>

namespace Vorlane::PrettyBytes {

QString ToPrettySize(qint64 value, int decimalPlaces)
{
    constexpr std::array units{std::pair(OneTb, "Tb"), std::pair(OneGb, "Gb"), std::pair(OneMb, "Mb"),
                               std::pair(OneKb, "Kb")};
    QLocale locale(Device::Profile().locale);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    for (const auto& [size, name] : units) {
        const double count = RoundHalfToEven(static_cast<double>(value) / static_cast<double>(size), decimalPlaces);
        // The rounded count must exceed 1: with one decimal, 1536 gives "1.5Kb", but 1024 and 1025
        // give "1024B" and "1025B".
        if (count > 1)
            return locale.toString(count, 'f', QLocale::FloatingPointShortest) + name;
    }
    return locale.toString(value) + "B";
}

} // namespace Vorlane::PrettyBytes
