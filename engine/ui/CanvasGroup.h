#pragma once
// Alpha, interactivity and raycast blocking for a whole subtree. The values of enabled groups on the
// way up multiply (alpha) or must all allow (interactable, blocksRaycasts), up to and including a
// group that ignores its parents.
#include "engine/objects/Behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace engine
