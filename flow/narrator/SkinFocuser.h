#pragma once
// The skin focus panel: its go button closes it and takes the player to the home tab.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine
class HomeLayoutManager;

class SkinFocuser : public engine::Behaviour {
public:
    static inline engine::Ref<SkinFocuser> instance;

    // Editor-set.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<HomeLayoutManager> homeLayout;  // the scene's tab bar when not set

    void Awake() override;
    void OnGoButtonClick();
};
