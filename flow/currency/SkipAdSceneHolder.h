#pragma once
// Keeps a scene's rewarded-video buttons showing the ticket icon with "+N" while the player holds
// skip-ad tickets, else the video icon.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Image;
class UIText;
}  // namespace engine

class SkipAdSceneHolder : public engine::Behaviour {
public:
    // Editor-set.
    std::vector<engine::Ref<engine::Image>> rvButtonImages;
    std::vector<engine::Ref<engine::UIText>> rvSkipAmountTxts;
    std::string ticketSpriteOverride;  // optional
    std::string videoSpriteOverride;   // optional

    std::string skipItSprite;
    std::string rvSprite;
    bool isSpritesSet = false;

    void Awake() override;
    void OnDestroy() override;

    void UpdateSkipIUIShowers();
    void SetSprites();

private:
    std::string subscribedKey_;
};
