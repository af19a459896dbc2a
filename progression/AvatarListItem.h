#pragma once
// One cell of the avatar screen's lists: the picture, the lock while it is not owned, and the
// screen's click handler with the cell's index.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class AvatarListItem : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::GameObject> locked;

    std::function<void(int32_t)> onButtonClick;
    int32_t index = 0;

    void Init(const std::string& sprite, std::function<void(int32_t)> callback, int32_t index, bool isAvatar);
    // The cell's button.
    void OnButtonClick();
};
