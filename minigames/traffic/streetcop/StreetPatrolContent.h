/*
 * Holds the patrol data as plain nested structs that a JSON loader can fill. Each struct has a
 * static JsonFields template that hands a visitor pairs of key and member pointer, and nested
 * structs are reached through the members of their parents. Load fills the whole tree from
 * kResourcePath, and the scene builder then reads it, passing coordinate lists through At.
 */
#pragma once
// The street patrol's designer data (content/StreetPatrol/Layouts.json): roads, the chase road's
// obstacles, the takedown clips and the layouts with their NPCs, texts by id. Positions are
// [x, y, z] lists.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace CopPatrol {

struct StreetPatrolContent {
    static constexpr const char* kResourcePath = "StreetPatrol/Layouts";

    struct Road {
        // Each inner list is one path anchor. AddPath needs at least two of them to set a path.
        std::vector<std::vector<float>> walk, run;
        template <class F>
        static void JsonFields(F& field) {
            // The key must match the JSON text exactly. A member added to a struct also needs a
            // line in its JsonFields, or it keeps its default value.
            field("walk", &Road::walk);
            field("run", &Road::run);
        }
    };
    struct Option {
        int32_t dialogID = 0;
        int32_t selectionType = 0;  // DialogSelectionType
        template <class F>
        static void JsonFields(F& field) {
            field("dialogID", &Option::dialogID);
            field("selectionType", &Option::selectionType);
        }
    };
    struct Exchange {
        // A text id, like dialogID in the options. BuildLayout copies both into the layout's
        // dialog data without looking up the text.
        int32_t answerID = -1;
        std::vector<Option> options;
        template <class F>
        static void JsonFields(F& field) {
            field("answerID", &Exchange::answerID);
            field("options", &Exchange::options);
        }
    };
    struct Item {
        int32_t itemLocalId = 0;
        template <class F>
        static void JsonFields(F& field) {
            field("itemLocalId", &Item::itemLocalId);
        }
    };
    struct Npc {
        std::string name;
        std::string look;  // what the photo and the model show ("man in a red cap"), never the role
        // BuildNpc localizes npcCrime_1 straight into myID, while crimeID_1 and crimeID_2 stay ids
        // and travel in the layout's TalkingCharData.
        int32_t npcCrime_1 = 0, crimeID_1 = 0, crimeID_2 = 0;
        std::vector<Exchange> exchanges;
        std::vector<Item> contraband;
        // isrunner changes what is built: BuildNpc adds a mover, a run path and a kinematic body.
        // The other three flags on this line are only copied to the NPC.
        bool isCriminal = false, isrunner = false, isVIDEO = false, isRemaining = false;
        // Each of these makes BuildNpc create one more object: partner a second figure beside the
        // NPC, closeObj a held bag.
        bool partner = false, closeObj = false;
        bool isWanted = false;
        int32_t wantedID = 0;  // WantedPersonEnum
        // Relative to the layout object. A list that does not hold three numbers puts the NPC at
        // the layout's origin.
        std::vector<float> position;
        float yaw = 0.0f;
        float myLastPosition = 1.0f;
        template <class F>
        static void JsonFields(F& field) {
            field("name", &Npc::name);
            field("look", &Npc::look);
            field("npcCrime_1", &Npc::npcCrime_1);
            field("crimeID_1", &Npc::crimeID_1);
            field("crimeID_2", &Npc::crimeID_2);
            field("exchanges", &Npc::exchanges);
            field("contraband", &Npc::contraband);
            field("isCriminal", &Npc::isCriminal);
            field("isrunner", &Npc::isrunner);
            field("isVIDEO", &Npc::isVIDEO);
            field("isRemaining", &Npc::isRemaining);
            field("partner", &Npc::partner);
            field("closeObj", &Npc::closeObj);
            field("isWanted", &Npc::isWanted);
            field("wantedID", &Npc::wantedID);
            field("position", &Npc::position);
            field("yaw", &Npc::yaw);
            field("myLastPosition", &Npc::myLastPosition);
        }
    };
    struct Layout {
        std::string name;
        // An index into roads. BuildLayout clamps it when it picks the run path for runners.
        int32_t roadID = 0;
        std::vector<Npc> npcs;  // in walking order
        template <class F>
        static void JsonFields(F& field) {
            field("name", &Layout::name);
            field("roadID", &Layout::roadID);
            field("npcs", &Layout::npcs);
        }
    };
    struct DodgeItems {
        // DirOf also accepts "down", and reads a word it does not know as up.
        std::vector<std::string> left, mid, right;  // the swipe of each obstacle: "up", "left", "right"
        template <class F>
        static void JsonFields(F& field) {
            field("left", &DodgeItems::left);
            field("mid", &DodgeItems::mid);
            field("right", &DodgeItems::right);
        }
    };
    struct Clip {
        std::string name;
        // Converted with At, so a missing or malformed offset becomes zero and the clip is still
        // kept.
        std::vector<float> offset;
        template <class F>
        static void JsonFields(F& field) {
            field("name", &Clip::name);
            field("offset", &Clip::offset);
        }
    };

    std::vector<Road> roads;
    Road startRoad;
    std::vector<std::vector<float>> dodgePlacers;
    DodgeItems dodgeItems;
    float completedCheckAmount = 0.9f;
    std::vector<Layout> layouts;
    std::vector<Clip> fighterClips;

    template <class F>
    static void JsonFields(F& field) {
        field("roads", &StreetPatrolContent::roads);
        field("startRoad", &StreetPatrolContent::startRoad);
        field("dodgePlacers", &StreetPatrolContent::dodgePlacers);
        field("dodgeItems", &StreetPatrolContent::dodgeItems);
        field("completedCheckAmount", &StreetPatrolContent::completedCheckAmount);
        field("layouts", &StreetPatrolContent::layouts);
        field("fighterClips", &StreetPatrolContent::fighterClips);
    }

    // The shipped data; none (with an error log) when it is missing or does not parse.
    static std::optional<StreetPatrolContent> Load();
    // A position list as a vector; a list of another length gives zero.
    static engine::Vector3 At(const std::vector<float>& xyz);
};

}  // namespace CopPatrol
