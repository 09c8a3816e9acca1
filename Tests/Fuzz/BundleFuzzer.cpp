#include "Platform/Device/Bundle.h"

#include <cstdlib>

using Platform::Bundle;

namespace {

void Read(const QByteArray& file)
{
    try {
        const Bundle bundle = Bundle::Parse(file);
        if (Bundle::Parse(bundle.Serialize()).Entries().size() != bundle.Entries().size())
            std::abort();
    } catch (const Platform::BundleError&) {
        // Refusing is the right answer to most inputs.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Read(input);
    // No fuzzer guesses a checksum, but an attacker computes it.
    Read(Bundle::Seal(input));
    return 0;
}
