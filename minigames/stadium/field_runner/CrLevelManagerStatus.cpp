// CrLevelManager: the console's status line of the field-invader catch.
#include <sstream>

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "minigames/stadium/field_runner/CrBot.h"
#include "minigames/stadium/field_runner/CrLevelManager.h"
#include "minigames/stadium/field_runner/CrPlayerController.h"

namespace CrFieldRunner {

// Builds the line from left to right and leaves out each part whose object is not there, so it can
// be asked for while the level is not yet wired up. The joystick part is nested in the officer's,
// so without an officer neither shows. Nothing in the level is changed.
std::string CrLevelManager::LevelStatusLine() const {
    std::ostringstream out;
    out << "field invader record " << currentLevel;
    if (isLevelActive && !isTimerOn) out << " (touch to start)";
    if (timerText) out << " | timer " << timerText->text() << (timerRed_ ? " red" : " green");
    // Pitch positions: x across, z up the pitch (the joystick's up), as the player steers.
    if (const CrPlayerController* officer = inputController.Get()) {
        const engine::Vector3 at = officer->transform().position();
        out << fmt::format(" | officer x {:.1f} z {:.1f}", at.x, at.z);
        if (const engine::Joystick* stick = officer->dynamicJoystick.Get()) {
            if (const auto* area = engine::RectTransform::Of(stick->gameObject())) {
                engine::Vector3 c[4];
                area->GetWorldCorners(c);
                // Corners 0 and 2 lie diagonally opposite, so these two give both ranges of the
                // rectangle.
                out << fmt::format(" | joystick area x {:.0f}..{:.0f} y {:.0f}..{:.0f} px ({:.0f} px full tilt)", c[0].x,
                                   c[2].x, c[0].y, c[2].y, stick->handleRadius);
            }
            const engine::Vector2 d = stick->Direction();
            // Printed only while pressed, so a held stick at rest (0.00 0.00) can be told from a
            // released one.
            if (stick->IsHeld()) out << fmt::format(" held {:.2f} {:.2f}", d.x, d.y);
        }
    }
    // A figure that is still hidden gets no part, even if it is the current runner.
    if (const CrBot* bot = CurrentBot(); bot && bot->gameObject().activeInHierarchy()) {
        const engine::Vector3 at = bot->transform().position();
        out << fmt::format(" | runner x {:.1f} z {:.1f}", at.x, at.z);
        if (bot->IsCaught()) out << (bot->FellBackward() ? " caught, falls backward" : " caught, falls forward");
    }
    // won_ is read only once ended_ is set, so a running level is not reported as lost.
    if (ended_) out << (won_ ? " | ended: won" : " | ended: lost");
    return out.str();
}

}  // namespace CrFieldRunner
