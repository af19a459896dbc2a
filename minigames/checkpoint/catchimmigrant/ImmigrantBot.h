/*
 * Holds the state of one bot: scene references that may be left empty, two material property
 * blocks, and the meter with its two flags. The trigger callbacks are the entry points during
 * play, while ResetBot prepares the bot from its data record.
 */
#pragma once
// One immigrant: walks its path; while the searchlight ("Mal") touches it its meter drains, and an
// empty meter catches it. Leaving the light refills the meter at once.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "minigames/checkpoint/catchimmigrant/ImmigrantBotData.h"

namespace engine {
class Animator;
class Outline;
class ParticleSystem;
class SkinnedMeshRenderer;
class SplineFollower;
class SpriteRenderer;
class Transform;
}  // namespace engine

class CatchImmigrantController;
class CatchImmigrantPathController;

class ImmigrantBot : public engine::Behaviour, public engine::ITriggerHandler {
public:
    // Contact with a collider whose object carries this tag drains the meter; other contacts are
    // ignored.
    static constexpr const char* kLightTag = "Mal";
    static constexpr float kBodyScale = 1.75f;

    engine::Ref<CatchImmigrantPathController> pathController;
    engine::Ref<CatchImmigrantController> manager;
    engine::Ref<engine::SplineFollower> follower;
    engine::Ref<engine::ParticleSystem> destroyParticle;
    engine::Ref<engine::Animator> botAnimator;
    float tFillSpeed = 1.0f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Transform> tickTransform;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> meshRenderers;
    std::vector<engine::Ref<engine::Outline>> outlines;
    // One block feeds the meter sprite and the other the body meshes, so a new fill value leaves
    // the cloth value alone.
    engine::MaterialPropertyBlock mpb_UI;
    engine::MaterialPropertyBlock mpb_Bot;
    bool wasInsight = false;
    bool isCaught = false;
    float tFillAmount = 1.0f;
    // The value of a full meter, despite its name: ResetBot sets tFillAmount to it, and the catch
    // comes at zero.
    float minFillAmount = 1.0f;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void ResetBot(const ImmigrantBotData& data);
    void SetBotData(const ImmigrantBotData& data);
    void SetClothMPB(float value);
    void ImmigrantInsight();
    void ImmigrantOutsight();
    void GetCaught();

private:
    void ShowMeter(bool shown);
    void SetMeter(float value);
};
