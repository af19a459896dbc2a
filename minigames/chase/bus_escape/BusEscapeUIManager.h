#pragma once
// The bus escape's overlay: the first level's tutorial panel and the level's two texts.
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

namespace BusEscape {

class BusEscapeUIManager : public Singleton<BusEscapeUIManager> {
public:
    static constexpr int32_t kFirstTextId = 1318;
    static constexpr int32_t kSecondTextId = 1323;

    engine::Ref<engine::GameObject> FirstLevelTutorial;
    std::vector<engine::Ref<engine::UIText>> TextList;

    void Init();
    // Shows or hides the overlay; the first time in an installation also sends the tutorial step.
    void ChangeTutorial(bool active);
    void LocalizeTexts();
};

}  // namespace BusEscape
