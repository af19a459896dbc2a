#pragma once
// Installs the calls that core code makes up into the game (the language selector's level reload
// and play-button caption). The game host calls Install once at start-up.
class CoreHooks {
public:
    CoreHooks() = delete;
    static void Install();
};
