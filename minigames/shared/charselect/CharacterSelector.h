#pragma once
// Dresses one crowd character for one appearance: accessories and their materials, a team kit, a
// skin tone and one optional beard, hat, pair of glasses and hairstyle. The caller chooses; the
// dresser applies and keeps nothing between calls.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "minigames/shared/charselect/CharacterParts.h"
#include "minigames/shared/charselect/CharacterSelectEnums.h"
#include "minigames/shared/charselect/CharacterSelectorMaterials.h"

namespace CharacterSelect {

// Accessory usage in the order jester hat, scarf, cap; missing entries count as false.
using AccessoryUsage = std::vector<bool>;

class CharacterSelector : public engine::Behaviour {
public:
    // Read by callers to pick the operation; the dresser itself never reads it.
    CharacterType type = CharacterType::Default;
    DefaultTypeChar defRef;
    FanTypeChar fanRef;
    FootballTypeChar footRef;
    BodyColorChar bodyRef;
    HeadObjects headObjects;

    // Only the three accessories; skin and head objects keep what an earlier dressing gave them.
    void SetDefault(const AccessoryUsage& usage, const AccessoryMaterials& accessories);
    void SetMaterials(const AccessoryUsage& usage, const AccessoryMaterials& accessories) { SetDefault(usage, accessories); }

    void SetFan(const AccessoryUsage& usage, const AccessoryMaterials& accessories, const TeamBodyMaterials& bodyMats,
                const BodyColorMaterials& bodyColors, const HeadObjectSelection& headObjIndex);
    void SetMaterials(const AccessoryUsage& usage, const AccessoryMaterials& accessories, const TeamBodyMaterials& bodyMat,
                      const BodyColorMaterials& bodyColors, const HeadObjectSelection& headObjIndex) {
        SetFan(usage, accessories, bodyMat, bodyColors, headObjIndex);
    }

    // A footballer's accessories are not touched.
    void SetFootballer(const TeamBodyMaterials& bodyMats, const BodyColorMaterials& bodyColors,
                       const HeadObjectSelection& headObjIndex);
    void SetMaterials(const TeamBodyMaterials& bodyMat, const BodyColorMaterials& bodyColors,
                      const HeadObjectSelection& headObjIndex) {
        SetFootballer(bodyMat, bodyColors, headObjIndex);
    }

    // The length of that kind's list; 0 for a value that is none of the four kinds.
    int32_t GetHeadObjectsLenght(HeadObjectType type) const;
    // Uniform in [-5, length): the five negatives mean "none", so an object shows with chance n / (n + 5).
    int32_t GetRandomHeadObject(HeadObjectType type) const;

private:
    const std::vector<engine::Ref<engine::GameObject>>* ListOf(HeadObjectType type) const;
    void SetSkin(const BodyColorMaterials& bodyColors);
    void SetHeadObjects(const HeadObjectSelection& selection);
};

}  // namespace CharacterSelect
