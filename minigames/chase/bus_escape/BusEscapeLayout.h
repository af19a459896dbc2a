#pragma once
// Where the bus escape's pieces stand, in world units on the ground plane (x right, z up the
// screen): a board of 6 x 6 cells of 1 unit, the road around its left, top and right, four bays
// above it and the line above them in two rows of ten.
#include <array>

#include "engine/math/Vector3.h"

namespace BusEscape::Layout {

inline constexpr float kBoardCentreZ = 0.0f;
inline constexpr float kEdge = 3.6f;  // the edge triggers' centres; their inner faces at 3.5
inline constexpr float kCarWidth = 0.7f;
inline constexpr std::array<float, 3> kCarLengths = {0.8f, 1.8f, 2.8f};
inline constexpr std::array<int, 3> kSeats = {2, 4, 6};
inline constexpr std::array<const char*, 3> kModelNames = {"small", "middle", "big"};
inline constexpr float kCarSpeed = 8.0f;

inline constexpr float kRoadSideX = 5.0f;
inline constexpr float kRoadTopZ = 5.5f;
inline constexpr float kRoadBottomZ = -5.0f;
inline constexpr float kLeaveX = 8.5f;  // past the screen's right edge
inline constexpr int kBayCount = 4;
inline constexpr std::array<float, kBayCount> kBayX = {-3.0f, -1.0f, 1.0f, 3.0f};
inline constexpr float kBayZ = 7.5f;

inline constexpr int kLineRowLength = 10;
inline engine::Vector3 LineSlot(int i) {
    return i < kLineRowLength ? engine::Vector3{-4.5f + static_cast<float>(i), 0, 9.5f}
                              : engine::Vector3{4.5f - static_cast<float>(i - kLineRowLength), 0, 10.7f};
}
inline const engine::Vector3 kCounterAt{-5.8f, 0.0f, 9.5f};

inline const engine::Vector3 kCameraAt{0.0f, 30.0f, 2.8f};
inline constexpr float kCameraHalfHeight = 12.0f;

// The centre of cell (column, row) of the board, columns left to right, rows bottom to top.
inline engine::Vector3 Cell(float column, float row) { return {column - 2.5f, 0, row - 2.5f}; }

}  // namespace BusEscape::Layout
