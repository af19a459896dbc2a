#pragma once
// The bomb level's stages, stored and compared as integers.
namespace BombDefuseLevel {

enum class RopeGameState : int { Wait = 0, Play = 1, Fail = 2, Success = 3, Defuse = 4 };

}  // namespace BombDefuseLevel
