#pragma once
#include <string>

#include "engine/math/Vector3.h"

namespace TolviHelper {

// One recorded transform of an editor-made list.
struct ETransform {
    std::string name;       // label of the entry
    bool isLocal = false;   // the values are local to the parent
    int listIndex = 0;      // the entry's position as the editor recorded it
    engine::Vector3 pos;
    engine::Vector3 rot;    // Euler angles, degrees
    engine::Vector3 sca = engine::Vector3::one;
};

}  // namespace TolviHelper
