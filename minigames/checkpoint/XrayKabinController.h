#pragma once
// The x-ray body cabin's controller. For now the item record the cabin's frisk reports; the cabin
// level itself comes with the checkpoint games.
#include <cstdint>
#include <string>

class XrayKabinController {
public:
    struct Item {
        int32_t itemId = 0;
        std::string name;
        bool isDangerous = false;
    };
};
