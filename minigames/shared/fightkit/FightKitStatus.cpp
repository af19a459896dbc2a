/*
 * Builds one line of text about the current fight from the three tools' state, reading that state
 * and changing none of it. Describe looks for an armed tool first, then for a taser shot still
 * waiting on its surrender, then for a lost fight. An armed tool's line joins the point where a
 * touch reaches the suspect, the tool's own progress and the knife hits held by its counter.
 */
#include "minigames/shared/fightkit/FightKitStatus.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "minigames/shared/TapPoint.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/PepperGasManager.h"
#include "minigames/shared/fightkit/ResisterHitManager.h"
#include "minigames/shared/fightkit/TazerManager.h"

namespace {

// Where a press reaches the suspect's body through the main camera.
std::optional<engine::Vector2> SuspectPoint(const FightToolBase& tool) {
    const engine::Animator* suspect = tool._animator.Get();
    const engine::Collider* body = suspect ? suspect->gameObject().GetComponent<engine::Collider>() : nullptr;
    return body ? TapPoint::On(*body) : std::nullopt;
}

std::string At(const std::optional<engine::Vector2>& p) {
    return p ? fmt::format("at {:.0f} {:.0f}", p->x, p->y) : std::string("out of sight");
}

// Hits landed during a pause count on past the five that lose; no more than five are shown.
std::string KnifeHits(const FightToolBase& tool) {
    const ResisterHitManager* counter = tool.hitManager.Get();
    if (!counter) return {};
    return fmt::format(" | knife hits {}/{}", std::clamp(counter->_hitCount, 0, counter->_totalHitCount),
                       counter->_totalHitCount);
}

bool Lost(const FightToolBase* tool) {
    // A lost tool was disarmed by OnHitLose while its object stayed active, and its counter is
    // stopped at or past the limit. The _initialized test matters because hits during a pause can
    // bring the count to the limit while the fight still goes on.
    if (!tool || !tool->gameObject().activeInHierarchy() || tool->_initialized) return false;
    const ResisterHitManager* counter = tool->hitManager.Get();
    return counter && !counter->_isReady && counter->_hitCount >= counter->_totalHitCount;
}

// The finger's displacement that brings the taser's marker onto the screen point, as its drag
// rule scales it, the marker staying inside its box.
engine::Vector2 AimDrag(const TazerManager& tazer, const engine::RectTransform& aim, engine::Vector2 target) {
    const engine::Vector3 screen = aim.position();
    const float scale = aim.lossyScale().x > 0.0f ? aim.lossyScale().x : 1.0f;
    const engine::Vector2 from = aim.anchoredPosition();
    // The offset is in screen units, so dividing by the canvas scale gives anchored units: 100
    // pixels at scale 2 are 50. The clamp leaves only points the marker can reach.
    const float x = std::clamp(from.x + (target.x - screen.x) / scale, tazer._xMin, tazer._xMax);
    const float y = std::clamp(from.y + (target.y - screen.y) / scale, tazer._yMin, tazer._yMax);
    // Inverts the rule in TazerManager::Update, where 600 pixels cross the whole box sideways and
    // 200 cross it upwards. With the default box, 232 wide, a marker shift of 58 needs a drag of
    // 58 * 600 / 232 = 150 pixels.
    return {(x - from.x) * 600.0f / (tazer._xMax - tazer._xMin), (y - from.y) * 200.0f / (tazer._yMax - tazer._yMin)};
}

}  // namespace

std::string FightKitStatus::Describe(const BatonManager* baton, const TazerManager* tazer, const PepperGasManager* pepper) {
    if (baton && baton->_initialized)
        return fmt::format("baton: hold him {} | impacts {}/{}", At(SuspectPoint(*baton)),
                           std::clamp(baton->_hitCount, 0, baton->_hitAim), baton->_hitAim) +
               KnifeHits(*baton);
    if (tazer && tazer->_initialized) {
        const std::optional<engine::Vector2> him = SuspectPoint(*tazer);
        std::string line = "taser:";
        if (const engine::RectTransform* aim = tazer->aimObj.Get()) {
            const engine::Vector3 marker = aim->position();
            line += fmt::format(" aim {:.0f} {:.0f}", marker.x, marker.y);
            line += ", him " + At(him);
            if (him) {
                const engine::Vector2 drag = AimDrag(*tazer, *aim, *him);
                line += fmt::format(", aim drag ({:+.0f}, {:+.0f})", drag.x, drag.y);
            }
            line += tazer->_isDown ? ", held: release to fire" : ", release to fire";
        }
        return line + KnifeHits(*tazer);
    }
    // Fire has already cleared _initialized, so _shotPending alone marks the wait until Surrender.
    if (tazer && tazer->_shotPending) return "taser fired";
    if (pepper && pepper->_initialized)
        return fmt::format("pepper spray: hold him {} | sprayed {:.1f}/{} s", At(SuspectPoint(*pepper)),
                           std::min(pepper->_hitCount, static_cast<float>(pepper->_hitAim)), pepper->_hitAim) +
               KnifeHits(*pepper);
    // Tested last, so an armed tool hides the lost state of another.
    if (Lost(baton) || Lost(tazer) || Lost(pepper)) return "fight lost";
    return {};
}
