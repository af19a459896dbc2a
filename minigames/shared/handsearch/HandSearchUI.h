#pragma once
// The fill bar of a frisk.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace HandSearch {

class HandSearchUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::GameObject> panel;

    void SetActive(bool state);
    void FillImage(float amount);
    bool IsShown() const;
    float Fill() const;
};

}  // namespace HandSearch
