/*
 * Converts between sound values and their names through one table, in which a name's position is
 * the sound's number. The sound configuration refers to sounds by these names, so renaming one
 * here also means changing the data.
 */
#include "core/sound/WhichSound.h"

#include <array>

namespace ZeltaSDK {

namespace {
// The order has to follow the enum: a name inserted or dropped in the middle shifts all later ones
// to the wrong sound. Too many names do not compile, while too few leave empty ones at the end.
constexpr std::array<std::string_view, kWhichSoundCount> kNames = {
    "Button",
    "CollectMal",
    "Kanirtma",
    "Grinder",
    "Ufo",
    "Success",
    "Leaderboard",
    "AlkolMetreSonucs",
    "BarFill",
    "Blow",
    "JopAttack",
    "Kelepce",
    "MaleBicak",
    "Pos",
    "PullOver",
    "Swipe",
    "Taser",
    "Telsiz",
    "Siren",
    "CarCrash",
    "Helicopter",
    "Rocket",
    "Tekme",
    "Explosion",
    "FindItem",
    "Cut",
    "Xray",
    "Attack1",
    "Attack2",
    "Attack3",
    "Chase1",
    "Chase2",
    "Chase3",
    "Camera",
    "Brush",
    "CarCrash2",
    "Chalk",
    "Gas",
    "Woosh",
    "Talk",
    "BadLaugh",
    "Attack",
    "BodySearch",
    "CarStop",
    "MaleNo",
    "Spray",
    "Ugh",
    "IslandComplete",
    "IslandGiveDia",
    "CaptainPop",
    "Arrest1",
    "Arrest2",
    "Punches",
    "Beep",
    "Explode",
    "FemaleScreamR",
    "MaleScreamR",
    "AK",
    "MP",
    "Pistol",
    "Shotgun",
    "PainR",
    "FemaleHit",
    "MaleHit",
    "FemaleWoho",
    "MaleWoho",
    "Success2",
    "Success3",
    "BombButton",
    "ShooterSuccess",
    "ShooterBackground",
    "ShooterBot_Pistol",
    "ShooterBot_Rifle",
    "Shooter_Player_GetHit",
    "RutbeAtlama",
    "CarExplosion",
    "ImmAlert",
    "ImmBgCricket",
    "Fence",
    "FencePhew",
    "FencePush",
    "StadiumBackground",
    "BusEscapePop",
    "BusEscapeCrash",
    "StadiumFootStep",
    "StadiumCorrect",
    "StadiumSelect",
};
}  // namespace

std::string_view WhichSoundName(WhichSound sound) {
    auto index = static_cast<int32_t>(sound);
    // Both bounds are tested before the cast, since -1 would become a huge index; a value outside
    // the table gives an empty name.
    return index >= 0 && index < kWhichSoundCount ? kNames[static_cast<size_t>(index)] : std::string_view();
}

// The match is exact, including case: "CollectMal" is found at position 1 and gives the sound
// numbered 1, while "collectmal" gives nothing.
std::optional<WhichSound> WhichSoundFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<WhichSound>(i);
    return std::nullopt;
}

}  // namespace ZeltaSDK
