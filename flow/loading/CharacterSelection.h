#pragma once
// The first-run character selection: two figures (0 the male, 1 the female), each with two colour
// choices. Picking a figure walks it forward (and the other one back); confirming dresses the
// officer, records the choice and starts the first level.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
class UIText;
}  // namespace engine

namespace ZeltaSDK::UI {

class CharacterSelection : public engine::Behaviour {
public:
    struct MovePosses {
        std::string name;
        engine::Vector3 moveBackward;
        engine::Vector3 moveForward;
    };

    static constexpr int32_t kMale = 0;
    static constexpr int32_t kFemale = 1;
    static constexpr int32_t kFemaleSkinIndex = 7;
    static constexpr int32_t kMaleSkinPrice = 3000;

    // Editor-set, in declaration order.
    engine::Ref<engine::GameObject> mainCamera;
    float moveTime = 0.8f;
    float doneWaitTime = 1.5f;
    std::vector<MovePosses> movePosses;
    std::vector<engine::Ref<engine::Animator>> animators;
    std::vector<engine::Ref<engine::GameObject>> moveObjects;
    engine::Ref<engine::ParticleSystem> particle;
    std::vector<engine::Ref<engine::GameObject>> selectionGlow;
    std::vector<std::shared_ptr<engine::Material>> maleColors;    // body then head, per colour choice
    std::vector<std::shared_ptr<engine::Material>> femaleColors;
    std::vector<engine::Ref<engine::Renderer>> maleMeshes;        // body, head
    std::vector<engine::Ref<engine::Renderer>> femaleMeshes;
    std::vector<engine::Ref<engine::GameObject>> selectionButtons;
    std::vector<engine::Ref<engine::GameObject>> selectionIndicators;
    engine::Ref<engine::GameObject> doneButton;
    engine::Ref<engine::GameObject> colorSelector;
    engine::Ref<engine::UIText> doneButtonTxt;
    engine::Ref<engine::UIText> selectInfoTxt;
    int walkInHash;
    int walkOutHash;
    int winHash;
    int32_t selectedCharValue = kMale;
    int32_t selectedManColorValue = 0;
    int32_t selectedWomenColorValue = 0;
    bool isStepped = false;

    CharacterSelection();

    void StartSelection();
    void SetActive(bool active);
    void SelectCharButtonEvent(int32_t value);
    void SelectColorButtonEvent(int32_t val);
    void SelectionEndedButtonEvent();

private:
    static engine::Routine Confirm(engine::Ref<CharacterSelection> self);
    void SelectionDone();
    void Walk(int32_t figure, bool forward);
    bool IsFigure(int32_t value) const;

    std::vector<engine::Tween> _walkTweens;
    bool _confirming = false;
};

}  // namespace ZeltaSDK::UI
