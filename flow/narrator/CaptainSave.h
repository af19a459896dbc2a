#pragma once
// Where the captain narrator may still speak, as the remote configuration says: true lets a line
// appear once, false (or a flag left out) marks it as already shown for good.
#include <vector>

struct CaptainSave {
    bool roadMap = false;
    bool crimeboard = false;
    bool islandFirstBuildOpened = false;
    bool island = false;
    bool islandState = false;
    std::vector<bool> levels = std::vector<bool>(13, false);  // per level type

    template <class F>
    static void JsonFields(F& field) {
        field("roadMap", &CaptainSave::roadMap);
        field("crimeboard", &CaptainSave::crimeboard);
        field("islandFirstBuildOpened", &CaptainSave::islandFirstBuildOpened);
        field("island", &CaptainSave::island);
        field("islandState", &CaptainSave::islandState);
        field("levels", &CaptainSave::levels);
    }
};
