#pragma once
// The border scene's hiding places, contraband collection, analysis and decision panels, suspects
// and fight kit; the rest of the scene is BorderScene.cpp's.
#include <memory>

#include "engine/objects/Ref.h"
#include "flow/currency/LevelRVButtonGoldChangeValue.h"
#include "minigames/checkpoint/border/BorderCheckController.h"
#include "minigames/checkpoint/border/BorderContent.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class Scene;
class UIText;
}  // namespace engine
class BorderStage;
class BorderUI;
class MalManager;
class MoneyRVChanger;

namespace Border::BorderScene {

// The stage tools: the pry bar, the grinder and the cutter, each with its model.
void BuildStageTools(engine::GameObject& root, BorderCheckController& controller, engine::Camera& camera);
// The mechanic of one check stage, with its pieces and hints, under `place`.
BorderStage& BuildMechanic(engine::GameObject& place, const CheckStageContent& content, BorderCheckController& controller,
                           engine::Camera& camera, engine::GameObject& canvas);
// The contraband counter with its icon pool and collect hint.
MalManager& BuildCollection(engine::GameObject& root, engine::GameObject& canvas, engine::Camera& camera, int32_t iconPool);
// The analysis and decision panels, the suspect models and the fight kit.
void BuildDecision(engine::GameObject& root, BorderUI& ui, BorderCheckController& controller, MalManager& mal,
                   engine::Camera& camera, int32_t suspects);

// The price of a priced tool (its gold or the video icon), its badge, and its level lock.
MoneyRVChanger& PricedParts(engine::GameObject& button, LevelRVButtonGoldChangeValue row, engine::Ref<engine::GameObject>& badge,
                            engine::Ref<engine::GameObject>& lock, engine::Ref<engine::UIText>& lockText,
                            std::shared_ptr<engine::Material>& material);

}  // namespace Border::BorderScene
