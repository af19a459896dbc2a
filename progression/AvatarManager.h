#pragma once
// The avatar screen. For now what the main page reads: the avatar and frame pictures by index. The
// screen itself (lists, buying, the nickname) comes with the progression features.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"

class AvatarManager : public engine::Behaviour {
public:
    // Editor-set sprite names, by AvatarIndex and FrameIndex.
    std::vector<std::string> avatarSprites;
    std::vector<std::string> frameSprites;

    const std::vector<std::string>& AvatarSprites() const { return avatarSprites; }
    const std::vector<std::string>& FrameSprites() const { return frameSprites; }
};
