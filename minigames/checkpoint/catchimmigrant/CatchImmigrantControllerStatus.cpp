// CatchImmigrantController: the console's status line of the searchlight level.
#include <sstream>

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantController.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantInputSpotcontroller.h"
#include "minigames/checkpoint/catchimmigrant/ImmigrantBot.h"
#include "engine/ui/UIText.h"

std::string CatchImmigrantController::LevelStatusLine() const {
    std::ostringstream out;
    out << "immigrants level " << currentLevelIndex;
    if (isLevelActive && !isTimerOn) out << " (touch to start)";
    if (timerText) out << " | timer " << timerText->text() << (timerRed ? " red" : " green");
    out << fmt::format(" | caught {}/{}", caughtImmigrantCount, levelImmigrantCount);
    // Where the light and the bots stand on the ground, and how a drag moves the light: a player
    // steers by the drag's length, not by pressing on anything.
    if (spotOnGround) {
        const engine::Vector3 at = spotOnGround->localPosition();
        out << fmt::format(" | light x {:.1f} z {:.1f}", at.x, at.z);
        if (inputController) {
            const DragInputs& in = inputController->inputs;
            out << fmt::format(" (x {:.0f}..{:.0f}, z {:.0f}..{:.0f}; drag {:.0f} px per unit, right +x, up +z)", in.xMin,
                               in.xMax, in.yMin, in.yMax, in.interpolationDivider);
        }
    }
    bool any = false;
    // Bots go by their place in the level's list: their object names are nothing a player reads.
    for (size_t index = 0; index < bots.size(); ++index) {
        const ImmigrantBot* bot = bots[index].Get();
        if (!bot || !bot->gameObject().activeInHierarchy()) continue;
        if (!any) out << " | bots:";
        any = true;
        const engine::Transform* ground = spotOnGround ? spotOnGround->parent() : nullptr;
        const engine::Vector3 at = ground ? ground->InverseTransformPoint(bot->transform().position()) : bot->transform().position();
        out << fmt::format(" [immigrant {} x {:.1f} z {:.1f}", index + 1, at.x, at.z);
        if (bot->isCaught)
            out << " caught";
        else if (bot->wasInsight)
            out << fmt::format(" lit meter {:.2f}", bot->tFillAmount);
        out << "]";
    }
    if (resultRequested) out << " | ended";
    return out.str();
}
