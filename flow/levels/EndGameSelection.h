#pragma once
// The chase-choice panel a traffic-stop level opens when a suspect flees: go on foot (a runner), or
// one of the three chase levels the level manager loads by index.
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine

class EndGameSelection : public Singleton<EndGameSelection> {
public:
    // Editor-set: one sprite, image and caption per button.
    engine::Ref<engine::GameObject> panel;
    std::vector<std::string> buttonSprites;
    std::vector<engine::Ref<engine::Image>> buttonImages;
    std::vector<engine::Ref<engine::UIText>> buttonTextMesh;
    std::vector<int32_t> buttonLocalID;
    std::string runSprite;
    int32_t runLocalID = 0;
    std::vector<std::string> buttonTexts;  // not read
    std::string runString;                 // not read

    bool isRunning = false;
    // True from a chase load until the chase closes; the menu queue holds back its closing
    // "menu_events.show_mainmenu" meanwhile.
    bool isInLevel = false;

    void SetEndGame(bool isRun);
    void GetEndGameButtonEVENT(int32_t index);
    void CloseEndGameSelectionPanel();
};
