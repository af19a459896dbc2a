#pragma once
// One person of the wanted board: picture, name (shown as it is), the gold reward, and the person's
// WantedPersonEnum value.
#include <cstdint>
#include <string>

struct WantedPerson {
    std::string personSprite;
    std::string personName;
    int32_t personCapturedMoney = 0;
    int32_t dataID = 0;

    template <class F>
    static void JsonFields(F& field) {
        field("personSprite", &WantedPerson::personSprite);
        field("personName", &WantedPerson::personName);
        field("personCapturedMoney", &WantedPerson::personCapturedMoney);
        field("dataID", &WantedPerson::dataID);
    }
};
