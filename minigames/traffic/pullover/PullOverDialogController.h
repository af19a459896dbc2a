#pragma once
// Puts the driver's and the officer's lines in their bubbles. An officer's bubble closes by itself;
// a driver's stays until it is opened again.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}
class PullOverTalkBubble;

class PullOverDialogController : public engine::Behaviour {
public:
    std::vector<engine::Ref<PullOverTalkBubble>> policeBubbles;
    std::vector<engine::Ref<PullOverTalkBubble>> driverBubbles;

    void ShowDialogs(std::string dialog, bool isDriver, float delay, float closeBubbleTime);
    void SetBubblePosition(engine::Transform& bubble);
    void CloseDriverBubble();
    void CloseBubble(engine::Transform& bubble);
    void ResetDialogController() {}
};
