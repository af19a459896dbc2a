/*
 * Keeps the passenger figures as five lists that share one index, so entry 3 of each belongs to
 * figure 3. Callers pass that index to every method but Reseting, and a missing entry leads to a
 * null result or to no action.
 */
#pragma once
// The passenger figures of the passport check, indexed by characterID: their animators, hand
// targets, rigs and dressers.
#include <cstdint>
#include <string>
#include <vector>

#include "core/tolvi/IResetable.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/shared/charselect/CharacterSelector.h"

namespace engine {
class Animator;
class Rig;
class Transform;
}  // namespace engine

namespace EPassportLevel {

class CharacterManager : public engine::Behaviour, public TolviHelper::IResetable {
public:
    // Passed to CrossFadeInFixedTime, so the blend lasts 0.05 seconds whatever the clip's length.
    static constexpr float kCrossFade = 0.05f;

    // A new figure goes into the same position of all five lists; a part it lacks needs an empty
    // entry, or later figures shift.
    std::vector<engine::Ref<engine::Transform>> characters;
    std::vector<engine::Ref<engine::Animator>> animations;
    std::vector<engine::Ref<engine::Transform>> rigTargets;
    std::vector<engine::Ref<engine::Rig>> rigs;
    std::vector<engine::Ref<CharacterSelect::CharacterSelector>> selectors;

    // Every figure hidden, turned to face the desk line, its rig off.
    void Reseting() override;
    // Null for an ID outside the list or an empty entry, so test the result before use.
    engine::Transform* GetCharacter(int32_t characterID) const;
    engine::Transform* GetRigTargets(int32_t characterID) const;
    void PlayAnimation(const std::string& animName, int32_t index);
    void SetRigWeight(int32_t index, float weight);
    void SetDefaultChar(int32_t index, const CharacterSelect::AccessoryUsage& accUsage,
                        const CharacterSelect::AccessoryMaterials& accessories);
    void SetFanChar(int32_t index, const CharacterSelect::AccessoryUsage& usage,
                    const CharacterSelect::AccessoryMaterials& accessories, const CharacterSelect::TeamBodyMaterials& bodyMats,
                    const CharacterSelect::BodyColorMaterials& bodyColors, const CharacterSelect::HeadObjectSelection& head);
    void SetFootballChar(int32_t index, const CharacterSelect::TeamBodyMaterials& bodyMats,
                         const CharacterSelect::BodyColorMaterials& bodyColors,
                         const CharacterSelect::HeadObjectSelection& head);

private:
    // The three dressing methods go through this one, which logs a warning when it returns null.
    CharacterSelect::CharacterSelector* Selector(int32_t index) const;
};

}  // namespace EPassportLevel
