#pragma once
// A developer demo of the console's UI front end: a main panel with three buttons (one not
// interactable) and a settings pop-up on a higher canvas that covers it while open.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

namespace zelta::host::demo {

inline constexpr const char* kPanelsScene = "PanelsDemo";

void RegisterPanelsDemo();

class PanelsDemo : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> popup;

    void OnPatrol();
    void OpenSettings();
    void CloseSettings();
};

}  // namespace zelta::host::demo
