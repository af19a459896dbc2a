#pragma once
// One main-page tutorial: the button to press, where the hand and the hint go, and the narrator's
// line that comes with it.
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "flow/narrator/CaptainPose.h"
#include "flow/narrator/TutorialFocuser.h"

namespace engine {
class Button;
}  // namespace engine

struct Tutorials {
    std::string name;
    engine::Ref<engine::Button> tutorialButton;
    float padding = 25.0f;
    int32_t tutorialLocalID = -1;
    int32_t captainLocalID = -1;  // negative: no narrator line
    float captainYPos = 0.0f;
    float rotation = 0.0f;  // degrees of the pointing hand
    engine::Vector2 offset;  // of the hand
    CaptainPose captainPose = CaptainPose::Default;
    std::string tutorialTitle;
    TutorialFocuser::InfoPosition infoPos = TutorialFocuser::InfoPosition::CenterTop;
    TutorialFocuser::ClickType clickType = TutorialFocuser::ClickType::Single;

    // Focuses the button and sends the narrator's line. False when nothing could be focused (then no
    // line is sent either).
    bool ShowTutorial(TutorialFocuser& focuser) const;
};
