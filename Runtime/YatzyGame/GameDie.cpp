/*
 * Changes the face a die shows, by chance, by choice or one step at a time; the held flag is
 * neither read nor changed here.
 */
#include "Runtime/YatzyGame/GameDie.h"

#include "Platform/Engine/PerRun.h"
#include "Runtime/Namespaces.h"
#include "Runtime/YatzyGame/CryptoRandom.h"

namespace Yatzy {
namespace {

constexpr int drawRange = 2'194'704;
static_assert(drawRange % GameDie::DIE_FACE_COUNT == 0, "Every face must be equally likely");

CryptoRandom& RNG()
{
    return PerRun<CryptoRandom>();
}

} // namespace

void GameDie::Roll()
{
    currentFaceIndex = RNG().Next(drawRange) % DIE_FACE_COUNT;
}

void GameDie::Roll(int customFaceIndex)
{
    if (customFaceIndex < 0)
        Roll();
    else
        currentFaceIndex = customFaceIndex;
}

void GameDie::IncreaseFace()
{
    currentFaceIndex = (currentFaceIndex + 1) % DIE_FACE_COUNT;
}

void GameDie::DecreaseFace()
{
    // Adding the count first keeps the operand from going negative, so face 0 steps to (0 + 6 - 1)
    // % 6 = 5.
    currentFaceIndex = (currentFaceIndex + DIE_FACE_COUNT - 1) % DIE_FACE_COUNT;
}

} // namespace Yatzy
