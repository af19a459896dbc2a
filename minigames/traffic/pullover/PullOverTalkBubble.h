#pragma once
// A speech bubble: opening pops it in with the text (restarting any pop under way); closing empties
// and hides it at once.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
class UIText;
}  // namespace engine

class PullOverTalkBubble : public engine::Behaviour {
public:
    engine::Ref<engine::UIText> talktText;
    engine::Ref<engine::Transform> bubbleTransform;
    engine::Tween bubbleTween;

    void OpenBubble(const std::string& text);
    void CloseBubble();
    // The text on show (empty when closed).
    std::string Text() const;
};
