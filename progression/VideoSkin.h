#pragma once
// The skins a single rewarded video can give, per inventory tab (characters, dogs, cars).
#include <cstdint>
#include <string>
#include <vector>

enum class VideoSkinType : int32_t { Char = 0, Dog = 1, Car = 2 };

struct VideoSkinData {
    VideoSkinType type = VideoSkinType::Char;
    std::vector<int32_t> whichIndex;   // items of the tab offered by video
    std::vector<std::string> sprites;  // offer pictures, parallel to whichIndex
};
