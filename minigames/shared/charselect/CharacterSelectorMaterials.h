#pragma once
// The material sets a level holds for dressing its crowd: team kits and accessories by team number,
// skin tones by BodyColor. A missing material is simply null.
#include <memory>
#include <string>
#include <vector>

#include "minigames/shared/charselect/CharacterSelectEnums.h"

namespace engine {
class Material;
}

namespace CharacterSelect {

using MaterialPtr = std::shared_ptr<engine::Material>;

struct TeamBodyMaterials {
    std::string name;
    MaterialPtr formas, shoes, shorts, socks;
};

struct AccessoryMaterials {
    std::string name;
    MaterialPtr jesters, scarfs, caps;
};

struct BodyColorMaterials {
    std::string name;
    MaterialPtr head, lowerBody, upperBody;
};

struct CharacterSelectorMaterials {
    std::vector<TeamBodyMaterials> teamBody;        // by FootballTeams
    std::vector<AccessoryMaterials> accessories;    // by the same team number
    std::vector<BodyColorMaterials> bodyColor;      // by BodyColor
};

// What one figure wears from a level's sets: its team's accessories and kit and its skin tone. A set
// the level does not hold reads as empty materials, so the figure is dressed with nothing rather
// than with another team's.
struct FigureMaterials {
    const AccessoryMaterials& accessories;
    const TeamBodyMaterials& teamBody;
    const BodyColorMaterials& bodyColor;
};
FigureMaterials MaterialsFor(const CharacterSelectorMaterials& sets, FootballTeams team, BodyColor skin);

}  // namespace CharacterSelect
