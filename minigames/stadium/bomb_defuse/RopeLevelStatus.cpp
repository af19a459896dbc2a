// The bomb level's console line: the stage and countdown, the ropes (colour, start slot, socket,
// plug on screen), the sockets on screen, the contacts and the untangled timer, the keypad.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/tolvi/RagdollController.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMeshPro.h"
#include "minigames/stadium/bomb_defuse/BombDefuseManager.h"
#include "minigames/stadium/bomb_defuse/RopeCollisionCalculator.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeLevelEditor.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"
#include "minigames/stadium/bomb_defuse/SlotData.h"

namespace BombDefuseLevel {
namespace {

// Gives the console word for a stage, which differs from the enumerator's own name: Play reads as
// "ropes" and Defuse as "keypad".
const char* StateName(RopeGameState s) {
    switch (s) {
        case RopeGameState::Wait: return "intro";
        case RopeGameState::Play: return "ropes";
        case RopeGameState::Fail: return "exploded";
        case RopeGameState::Success: return "defused";
        case RopeGameState::Defuse: return "keypad";
    }
    // Reached just by a number cast to the enum that matches none of its values.
    return "?";
}

// Indexed by the number stored as a record's startColor. The limit of 11 is the length of the
// table, so a name added there needs the limit raised too. A negative colour arrives as a huge
// index and gives "?".
const char* ColourName(size_t i) {
    static const char* names[] = {"red",  "orange", "yellow", "green",  "mint", "cyan",
                                  "blue", "indigo", "purple", "pink",   "brown"};
    return i < 11 ? names[i] : "?";
}

// Prints whole pixels and drops the depth, so the text does not tell whether the point lies in
// front of the camera.
std::string Screen(const engine::Camera* cam, engine::Vector3 world) {
    if (!cam) return "?";
    const engine::Vector3 p = cam->WorldToScreenPoint(world);
    return fmt::format("({:.0f},{:.0f})", p.x, p.y);
}

// The state an animator is in, or blending into.
std::string AnimatorState(const engine::Animator* animator) {
    if (!animator) return "-";
    const engine::AnimatorStateInfo info =
        animator->IsInTransition(0) ? animator->GetNextAnimatorStateInfo(0) : animator->GetCurrentAnimatorStateInfo(0);
    // The animator is asked about a list of known names; a state missing from this list prints
    // "?", while a missing animator prints "-".
    for (const char* name : {"Idle", "Scare", "Win", "Fail", "CoverDefault", "Rotate", "Default", "Shake"})
        if (info.IsName(name)) return name;
    return "?";
}

// One body that physics moves is enough to report the ragdoll as on; null bodies are skipped.
bool Thrown(const TolviHelper::RagdollController* doll) {
    if (!doll) return false;
    for (const auto& body : doll->rigidbodies)
        if (body && !body->isKinematic()) return true;
    return false;
}

// A countdown as a player reads it: it stops at zero (the last step can overshoot it), never "-0.00".
std::string Countdown(float seconds) { return fmt::format("{:.2f}", std::max(seconds, 0.0f) + 0.0f); }

}  // namespace

// Builds the line from left to right and changes nothing in the level. It ends early when the game
// or the editor is missing, or when there are no records; later sections are left out when their
// object is not set.
std::string RopeLevelManager::LevelStatusLine() const {
    const RopeGameManager* game = gameManager.Get();
    const RopeLevelEditor* build = editor.Get();
    const engine::Camera* cam = gameCamera.Get();
    if (!game || !build) return "bomb: not set up";
    std::string line = fmt::format("bomb {} time {}", StateName(game->gameState), Countdown(game->timer));
    if (levels.empty()) return line + " no records";
    // Uses the same clamp as LoadLevel, so the line describes the record that is played, but
    // without storing the clamped index.
    const RopeData& record = levels[static_cast<size_t>(std::clamp(fakeLevelValue, 0, static_cast<int>(levels.size()) - 1))];
    line += " ropes";
    for (int i = 0; i < record.ropeCount && static_cast<size_t>(i) < build->plugs.size(); ++i) {
        const engine::Transform* plug = build->plugs[static_cast<size_t>(i)];
        // A plug belongs to the visible socket whose x lies within 0.05 of its own; if several
        // match, the last wins. With a socket at x 1.00, a plug at 1.02 counts and one at 1.06
        // prints "-". Height is not compared, so a plug still hovering above a socket is already
        // reported there.
        int socket = -1;
        for (size_t s = 0; s < build->endSlots.size(); ++s)
            if (build->endSlots[s]->gameObject().activeSelf() &&
                std::fabs(build->endSlots[s]->position().x - plug->position().x) < 0.05f)
                socket = static_cast<int>(s);
        line += fmt::format(" [{} slot {} socket {} plug {}]",
                            ColourName(static_cast<size_t>(record.datas[static_cast<size_t>(i)].startColor)),
                            record.datas[static_cast<size_t>(i)].startSlotID, socket >= 0 ? std::to_string(socket) : "-",
                            Screen(cam, plug->position()));
    }
    line += " sockets";
    // The number printed is the index in endSlots, the same one the ropes' socket field uses.
    // Hidden slots leave gaps rather than shifting the numbers.
    for (size_t s = 0; s < build->endSlots.size(); ++s)
        if (build->endSlots[s]->gameObject().activeSelf())
            line += fmt::format(" {}{}", s, Screen(cam, build->endSlots[s]->position()));
    if (const RopeCollisionCalculator* calc = build->colCalc.Get())
        line += fmt::format(" contacts {} untangled in {}", calc->collidingRopeCount, Countdown(calc->nothingCollidedTimer));
    if (const BombDefuseManager* keypad = game->defuseManager.Get()) {
        const auto* code = keypad->passwordText.Get();
        const auto* front = keypad->frontText.Get();
        line += fmt::format(" code {} entered {} wrong {}", code ? code->text() : "?", front ? front->text() : "?",
                            keypad->wrongCount);
        line += " keys";
        const engine::Transform& pad = keypad->transform();
        for (size_t k = 0; k < pad.childCount(); ++k) {
            const engine::GameObject& key = pad.GetChild(k)->gameObject();
            // The label is the object's name without its first four characters, so a
            // five-character name prints its last one. Objects tagged "Button" need names of at
            // least four characters.
            if (key.CompareTag("Button")) line += fmt::format(" {}{}", key.name.substr(4), Screen(cam, key.transform().position()));
        }
        // The display's animator is looked up on the object that holds the entered text; without
        // either, the state prints as "-".
        const auto* display = front ? front->gameObject().GetComponent<engine::Animator>() : nullptr;
        line += " display " + AnimatorState(display);
    }
    // The Current accessors may return null for a missing part; the helpers turn that into "-" or
    // "off".
    line += fmt::format(" character {} {} head {} area {} ragdoll {}", game->currentCharIndex,
                        AnimatorState(game->CurrentAnimator()), AnimatorState(game->CurrentHead()),
                        AnimatorState(game->AreaAnimator()), Thrown(game->CurrentRagdoll()) ? "on" : "off");
    return line;
}

}  // namespace BombDefuseLevel
