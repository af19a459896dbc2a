#pragma once
// The passport check's level data as the designers write it (content/Passport/Levels.json): per
// level its passengers in order, each with the verdict, the figure, the line, the passport and the
// figure's dressing.
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/shared/charselect/CharacterParts.h"
#include "minigames/shared/charselect/CharacterSelectEnums.h"

namespace EPassportLevel {

// The kinds of passport line; nothing depends on it.
enum class PassportInfoType : int32_t { None = 0, Team = 1, Name = 2, Date = 3 };

struct PassportInfo {
    std::string charName;      // shown as written
    int32_t teamID0 = 0;       // text id of the first team line
    int32_t teamID1 = 0;       // text id of the second team line
    int32_t dateName = 0;      // text id of the month word
    std::string dateTimeDay;
    std::string dateTimeYear;
    // Text id of what is visibly wrong with this passport (a doctored photo, a forged stamp, an
    // expiry long past), -1 when it is in order: what the officer's eye has to go on.
    int32_t faultLocalID = -1;
    template <class F>
    static void JsonFields(F& field) {
        field("charName", &PassportInfo::charName);
        field("teamID0", &PassportInfo::teamID0);
        field("teamID1", &PassportInfo::teamID1);
        field("dateName", &PassportInfo::dateName);
        field("dateTimeDay", &PassportInfo::dateTimeDay);
        field("dateTimeYear", &PassportInfo::dateTimeYear);
        field("faultLocalID", &PassportInfo::faultLocalID);
    }
};

struct PassportLevelData {
    std::string name;
    bool isGuilty = false;
    int32_t characterID = 0;
    int32_t messageLocalID = 0;
    std::vector<PassportInfo> passPortInfo;  // only entry 0 is shown
    std::vector<bool> selectedAcc;           // jester hat, scarf, cap
    CharacterSelect::HeadObjectSelection headSelect;
    CharacterSelect::FootballTeams footballerTeamID = CharacterSelect::FootballTeams::Argentina;
    CharacterSelect::BodyColor bodyColor = CharacterSelect::BodyColor::Normal;
    template <class F>
    static void JsonFields(F& field) {
        field("name", &PassportLevelData::name);
        field("isGuilty", &PassportLevelData::isGuilty);
        field("characterID", &PassportLevelData::characterID);
        field("messageLocalID", &PassportLevelData::messageLocalID);
        field("passPortInfo", &PassportLevelData::passPortInfo);
        field("selectedAcc", &PassportLevelData::selectedAcc);
        field("headSelect", &PassportLevelData::headSelect);
        field("footballerTeamID", &PassportLevelData::footballerTeamID);
        field("bodyColor", &PassportLevelData::bodyColor);
    }
};

struct PassportLevel {
    std::string name;
    std::vector<PassportLevelData> levelCharData;  // three are expected
    template <class F>
    static void JsonFields(F& field) {
        field("name", &PassportLevel::name);
        field("levelCharData", &PassportLevel::levelCharData);
    }
};

}  // namespace EPassportLevel
