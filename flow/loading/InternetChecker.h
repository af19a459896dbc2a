#pragma once
// Polls the device's reachability every few seconds of physics time and shows the full-screen
// no-internet panel while there is no network. The loading scene waits on its status.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

enum class CheckStatus { NotRachable = 0, Reachable = 1 };

class InternetChecker : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::GameObject> NoInternetPanel;
    engine::Ref<engine::Image> PanelImg;
    float checkDuration = 3.0f;

    float _counter = 0.0f;
    ::CheckStatus CheckStatus = ::CheckStatus::NotRachable;

    void Update() override;

private:
    void Poll();
};
