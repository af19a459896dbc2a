#pragma once
// The text ids of one NPC of a layout: card lines 2 and 3, and per exchange the option texts and the
// NPC's line (-1: an empty line).
#include <cstdint>
#include <vector>

namespace CopPatrol {

struct TalkingCharDialogData {
    std::vector<int32_t> dialogsIDs;
    int32_t answerID = -1;

    template <class F>
    static void JsonFields(F& field) {
        field("dialogsIDs", &TalkingCharDialogData::dialogsIDs);
        field("answerID", &TalkingCharDialogData::answerID);
    }
};

struct TalkingCharData {
    int32_t crimeID_1 = 0;
    int32_t crimeID_2 = 0;
    std::vector<TalkingCharDialogData> talkingCharDialogDatas;

    template <class F>
    static void JsonFields(F& field) {
        field("crimeID_1", &TalkingCharData::crimeID_1);
        field("crimeID_2", &TalkingCharData::crimeID_2);
        field("talkingCharDialogDatas", &TalkingCharData::talkingCharDialogDatas);
    }
};

}  // namespace CopPatrol
