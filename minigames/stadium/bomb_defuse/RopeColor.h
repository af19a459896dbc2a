#pragma once
// A rope's colour: an index into the level editor's colour list.
namespace BombDefuseLevel {

enum class RopeColor : int {
    Red = 0, Orange = 1, Yellow = 2, Green = 3, Mint = 4, Cyan = 5, Blue = 6, Indigo = 7, Purple = 8, Pink = 9,
    Brown = 10
};

}  // namespace BombDefuseLevel
