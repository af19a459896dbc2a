#pragma once
// The seat tutorial of a sub-level: a hand on the tutorial fan and a balloon until it is pressed,
// a second hand until it is sent to its seat. Until then no other fan answers and no other tap
// moves it. Completion lasts as long as the scene.
#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class TextMeshPro;
}  // namespace engine
class CharMovements;
class SelectiveManager;
class StadiumJamSubLevel;

class StadiumJam_TutorialSelector : public engine::Behaviour {
public:
    static constexpr int32_t kInfoTextId = 1322;

    engine::Ref<SelectiveManager> selectiveManager;
    engine::Ref<engine::GameObject> hand1;
    engine::Ref<engine::GameObject> hand2;
    engine::Ref<engine::GameObject> speechBallon;
    bool tutorialComplete = false;
    engine::Ref<CharMovements> myCH;
    int32_t clickCount = 0;
    engine::Ref<engine::TextMeshPro> infoText;
    engine::Ref<StadiumJamSubLevel> subLevel;

    void Init(CharMovements* ch, StadiumJamSubLevel* level);
    bool Check(const CharMovements* ch) const { return ch && myCH == ch; }
    void TutorClick(CharMovements* ch);
    void TutorClickEnd();
    // What the hint shows now, for the console: empty once done or hidden.
    const char* HintName() const;
};
