#pragma once
// The baggage scanner's level data: per level three passengers in queue order with their bags, and how
// each bag is carried and laid on the band.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "minigames/shared/charselect/CharacterParts.h"
#include "minigames/shared/charselect/CharacterSelectEnums.h"

namespace XrayBaggage {

struct XrayCharacters {
    bool isGuilty = false;
    int32_t characterIndex = 0;      // also the dressing kind: 0-19 default, 20-22 footballer, 23-25 fan
    std::vector<bool> selectedAcc;   // jester hat, scarf, cap
    CharacterSelect::HeadObjectSelection headSelect;
    CharacterSelect::FootballTeams footballerTeamID = CharacterSelect::FootballTeams::Argentina;
    CharacterSelect::BodyColor bodyColor = CharacterSelect::BodyColor::Normal;
    template <class F>
    static void JsonFields(F& field) {
        field("isGuilty", &XrayCharacters::isGuilty);
        field("characterIndex", &XrayCharacters::characterIndex);
        field("selectedAcc", &XrayCharacters::selectedAcc);
        field("headSelect", &XrayCharacters::headSelect);
        field("footballerTeamID", &XrayCharacters::footballerTeamID);
        field("bodyColor", &XrayCharacters::bodyColor);
    }
};

struct XrayLevelItems {
    int32_t baggageIndex = 0;    // the bag and how it is carried
    int32_t baggageUIIndex = 0;  // the x-ray picture, also the key of the object names
    template <class F>
    static void JsonFields(F& field) {
        field("baggageIndex", &XrayLevelItems::baggageIndex);
        field("baggageUIIndex", &XrayLevelItems::baggageUIIndex);
    }
};

struct XrayBaggageLevels {
    std::string levelName;
    // Text id of the name the console gives the level; 0 keeps the label.
    int32_t levelNameID = 0;
    std::vector<XrayCharacters> levelCharacters;
    std::vector<XrayLevelItems> levelItems;
    template <class F>
    static void JsonFields(F& field) {
        field("levelName", &XrayBaggageLevels::levelName);
        field("levelNameID", &XrayBaggageLevels::levelNameID);
        field("levelCharacters", &XrayBaggageLevels::levelCharacters);
        field("levelItems", &XrayBaggageLevels::levelItems);
    }
};

struct RigPosses {
    std::string name;
    engine::Vector3 pos;
    engine::Vector3 rot;
};

struct BaggagePosses {
    std::string name;
    std::vector<RigPosses> rigPos;  // [0] carrying, [1] lifting onto the band
    engine::Vector3 startPos;
    engine::Vector3 startRot;
    engine::Vector3 targetRot;
};

}  // namespace XrayBaggage
