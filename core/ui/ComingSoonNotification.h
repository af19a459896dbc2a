#pragma once
// The "coming soon" animation a home screen plays when a locked button is tapped.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace ZeltaSDK::UI {

class ComingSoonNotification : public engine::Behaviour {
public:
    static constexpr const char* kOpen = "Open";

    // Taken from the own object when created.
    engine::Ref<engine::Animator> animator;
    int openHash = 0;

    void Awake() override;
    // Plays the animation (the "Open" trigger).
    void SendNotification();
};

}  // namespace ZeltaSDK::UI
