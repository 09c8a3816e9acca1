/*
 * Uses the input, decoded as UTF-8, as a format text for a fixed set of extreme and negative
 * arguments; any exception but a DataError escapes and fails the run.
 */
#include "Platform/Data/Format.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Platform;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        Format(text, "text", std::numeric_limits<std::int64_t>::min(), -0.125F, std::numeric_limits<double>::max(),
               DateTime::MaxValue().WithKind(DateTimeKind::Local), -TimeSpan(49, 2, 3));
    } catch (const DataError&) {
        // The one way to refuse a text.
    }
    return 0;
}
