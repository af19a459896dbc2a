#pragma once
// One person of the wanted board: picture, name (its text id, with the English name as the fallback),
// the gold reward, and the person's WantedPersonEnum value.
#include <cstdint>
#include <string>

struct WantedPerson {
    std::string personSprite;
    std::string personName;
    int32_t personNameID = 0;
    int32_t personCapturedMoney = 0;
    int32_t dataID = 0;

    template <class F>
    static void JsonFields(F& field) {
        field("personSprite", &WantedPerson::personSprite);
        field("personName", &WantedPerson::personName);
        field("personNameID", &WantedPerson::personNameID);
        field("personCapturedMoney", &WantedPerson::personCapturedMoney);
        field("dataID", &WantedPerson::dataID);
    }
};
