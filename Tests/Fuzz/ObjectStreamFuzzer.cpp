/*
 * Reads the same bytes as three kinds of record in turn, and writes and rereads each one that was
 * accepted. A refusal of the input ends that attempt quietly.
 */
#include "Runtime/Files/VorlaneDeserializationBinder.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/UserDataHelpers/UserWallet.h"

namespace {

using namespace Vorlane;

/// Whatever is accepted must also be possible to save and to read again.
template <class Record>
void Try(const QByteArray& stream)
{
    const VorlaneDeserializationBinder binder;
    Record record;
    try {
        ReadObjectStream(stream, Slot::Of(record), binder);
    } catch (const DataError&) {
        return;
    }
    Record again;
    // Outside the try on purpose: a DataError here means that an accepted record did not survive
    // saving, and it escapes to fail the run.
    ReadObjectStream(WriteObjectStream(Slot::Of(record), binder), Slot::Of(again), binder);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray stream(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Try<UserDataHelpers::UserStatistics>(stream);
    Try<UserDataHelpers::UserPreferences>(stream);
    Try<UserDataHelpers::UserWallet>(stream);
    return 0;
}
