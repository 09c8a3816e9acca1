#include "Platform/Data/Json.h"
#include "Platform/Engine/PerRun.h"
#include "Runtime/YatzyGame/SavedGame.h"
#include "Tests/Support/HeadlessGame.h"

using namespace Yatzy;

namespace {

std::optional<YatzyGameData> Load(const QString& json)
{
    try {
        return FromJson<SavedGame>(json).Restore();
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// A game to damage: no fuzzer would find one by itself.
QString SoundGame()
{
    HeadlessGame table({.type = GameplayType::GT_VsRobot});
    table.Score({3, 3, 3, 1, 2}, YatzyWinCategoryType::THREES);
    table.Roll({1, 2, 3, 4, 6});
    return ToJson(SavedGame::Of(table.game));
}

} // namespace

/// Whatever loads must play to its end with legal moves.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString json = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (std::optional<YatzyGameData> game = Load(json))
        HeadlessGame(std::move(*game)).PlayToTheEnd();
    EndRun();
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// Now and then starts over from a sound game, which needs a `-max_len` of at least 16384.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    constexpr unsigned startOverEvery = 100;
    static const QByteArray sound = SoundGame().toUtf8();
    if (seed % startOverEvery == 0 && std::cmp_less_equal(sound.size(), maxSize)) {
        std::ranges::copy(sound, data);
        size = sound.size();
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
