#pragma once

#include <array>

namespace Yatzy {

/// One six-sided die.
struct GameDie {
    static constexpr int DIE_FACE_COUNT = 6;
    /// The value on each face, by face index.
    static constexpr std::array<int, DIE_FACE_COUNT> faces{1, 2, 3, 4, 5, 6};
    /// Stands in for a face index where the die is to be thrown.
    static constexpr int anyFace = -1;

    int currentFaceIndex = 0;
    /// A held die stays out of its hand's next roll.
    bool held = false;

    [[nodiscard]] static constexpr int FaceIndexOf(int value) { return value - 1; }
    [[nodiscard]] int value() const { return faces.at(currentFaceIndex); }

    /// Throws the die, held or not.
    void Roll();
    /// Turns the die to the given face; a negative index throws it.
    void Roll(int customFaceIndex);
    void IncreaseFace();
    void DecreaseFace();
};

} // namespace Yatzy
