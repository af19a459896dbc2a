/*
 * Names nine text placements, row by row from the top left.
 */
#pragma once

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

}  // namespace engine
