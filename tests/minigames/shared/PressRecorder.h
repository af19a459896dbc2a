#pragma once
// Records the presses the pointer events deliver to an object's collider, and reads the screen
// points a level's console line prints as "[Name ... at X Y".
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/physics/IMouseHandler.h"
#include "engine/testing/World.h"

namespace press_test {

class PressRecorder : public engine::Behaviour, public engine::IMouseHandler {
public:
    void OnMouseDown() override { ++presses; }
    int presses = 0;
};

// Every "[Name ... at X Y" of the line, in order.
inline std::vector<std::pair<std::string, engine::Vector2>> PrintedPoints(const std::string& line) {
    std::vector<std::pair<std::string, engine::Vector2>> out;
    static const std::regex point(R"(\[(\w+)[^\]\[]*? at (-?\d+) (-?\d+))");
    for (std::sregex_iterator it(line.begin(), line.end(), point), end; it != end; ++it)
        out.emplace_back((*it)[1].str(), engine::Vector2{std::stof((*it)[2].str()), std::stof((*it)[3].str())});
    return out;
}

// A finger's press and release at the pixel, a frame each.
inline void PressAt(engine::testing::World& world, engine::Vector2 pixel) {
    engine::Input::PressPointer(pixel);
    world.Step();
    engine::Input::ReleasePointer();
    world.Step();
}

}  // namespace press_test
