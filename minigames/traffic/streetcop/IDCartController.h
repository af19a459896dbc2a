#pragma once
// The NPC's ID card panel: photo, three lines, and a red or green overlay for a criminal or not.
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/traffic/streetcop/NPCIDCartData.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine

namespace CopPatrol {

class IDCartController : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::GameObject> idCardHolder;
    engine::Ref<engine::Image> npcProfileImage;
    engine::Ref<engine::UIText> crimeText_1, crimeText_2, crimeText_3;
    engine::Ref<engine::Image> idCardOverlay;
    engine::Color redOverlayColor{0.85f, 0.2f, 0.2f, 0.35f};
    engine::Color greenOverlayColor{0.2f, 0.8f, 0.3f, 0.35f};

    bool isCrime = false;

    void Init() { CloseIDCard(); }
    void CloseIDCard();
    void OpenIDCard();
    void SetIDCart(const NPCIDCartData& data);
    bool IsOpen() const;
};

}  // namespace CopPatrol
