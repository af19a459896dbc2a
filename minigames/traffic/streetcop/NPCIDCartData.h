#pragma once
// The ID card of a pedestrian: photo, three lines, and whether he is a criminal (arresting is then
// right and letting go wrong).
#include <string>

namespace CopPatrol {

struct NPCIDCartData {
    std::string profilePhoto;  // sprite name
    std::string npcCrime_1, npcCrime_2, npcCrime_3;
    bool isCriminal = false;
};

}  // namespace CopPatrol
