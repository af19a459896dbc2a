#pragma once
// The host's developer command `play SCENE`: starts a level scene through the level manager's own
// load for the kind of level its lists give the scene, so the level's start, its result panels and
// its unload are the ones a player meets. Developer builds only.
#include <cstdint>
#include <string>
#include <vector>

class LevelManager;

namespace DeveloperPlay {

enum class Kind { Normal, Catch, BusOperation, StadiumOperation, Tribune, BombOperation, NotALevel };

struct Choice {
    Kind kind = Kind::NotALevel;
    int32_t index = -1;  // in levelNames or catchLevelNames
};

// Which load a scene takes. A built scene named in none of the lists is a bomb-kind operation,
// unless it is one of `nonLevelScenes` (the boot, main and island scenes, demos).
Choice Resolve(const LevelManager& levels, const std::string& scene, const std::vector<std::string>& nonLevelScenes);

// Starts the scene, or says why not and changes nothing. Returns the line to print.
struct Result {
    bool started = false;
    std::string message;
};
Result Start(const std::string& scene, const std::vector<std::string>& nonLevelScenes);

}  // namespace DeveloperPlay
