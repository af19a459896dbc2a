// PullOverManager: the console's status line of the pull-over. A console player has no eyes on the
// road, so the line gives the screen points of what is on it and, for the drags that move the radar's
// aim and the frisk's hands (both follow the finger's displacement, not its position), the drag that
// puts them on each target from where they stand.
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIText.h"
#include "minigames/shared/TapPoint.h"
#include "minigames/shared/handsearch/HandDragSearch.h"
#include "minigames/shared/handsearch/HandSearchUI.h"
#include "minigames/shared/handsearch/SearchObject.h"
#include "minigames/traffic/pullover/PullOverCar.h"
#include "minigames/traffic/pullover/PullOverCarController.h"
#include "minigames/traffic/pullover/PullOverCharacter.h"
#include "minigames/traffic/pullover/PullOverDizzyMeter.h"
#include "minigames/traffic/pullover/PullOverManager.h"
#include "minigames/traffic/pullover/PullOverRayController.h"
#include "minigames/traffic/pullover/PullOverSlipController.h"
#include "minigames/traffic/pullover/PullOverSpeedIndicator.h"
#include "minigames/traffic/pullover/PullOverUIController.h"

namespace Levels::PullOver {

namespace {

using engine::Vector3;

// Gives a point's screen position in whole pixels, for the reader to tap or drag from.
std::string Pixel(const engine::Camera& cam, Vector3 world) {
    const Vector3 s = cam.WorldToScreenPoint(world);
    // The z of a screen point is its depth in front of the camera. At zero or below, x and y would
    // still come out as numbers but name no visible place, so words replace them.
    if (s.z <= 0.0f) return "behind the camera";
    return fmt::format("({:.0f}, {:.0f})", s.x, s.y);
}

// Whole pixels, and no "-0" for a target already reached.
std::string Drag(float dx, float dy) { return fmt::format("({:+.0f}, {:+.0f})", std::round(dx) + 0.0f, std::round(dy) + 0.0f); }

// Half a car's height above the road: where a beam meets a passing car.
constexpr float kLaneAimHeight = 0.75f;

int Percent(float v) { return static_cast<int>(std::floor(std::clamp(v, 0.0f, 1.0f) * 100.0f + 0.5f)); }

// The aim's local point (in its parent's frame) that puts the beam from the gun through `target`,
// when the aim's bounds allow it.
std::optional<Vector3> AimFor(const PullOverRayController& radar, Vector3 target) {
    // The aim moves only in x and y at a fixed local z, so the answer is where the line from gun
    // to target crosses that plane. With the gun at (0, 1, 0), the target at (4, 1, 20) and the
    // aim at z 5, t is 5 / 20 = 0.25 and the point is (1, 1, 5).
    const engine::Transform* aim = radar.moveCube.Get();
    const engine::Transform* gun = radar.radarObject.Get();
    if (!aim || !gun) return std::nullopt;
    const engine::Transform* frame = aim->parent();
    // Gun and target go into the frame of the aim's parent, because the drag and its bounds work
    // on the aim's local position. Without a parent, local and world are the same.
    const Vector3 g = frame ? frame->InverseTransformPoint(gun->position()) : gun->position();
    const Vector3 c = frame ? frame->InverseTransformPoint(target) : target;
    const float z = aim->localPosition().z;
    // A line that runs level with the aim's plane never crosses it, and the division below would
    // blow up.
    if (std::fabs(c.z - g.z) < 1e-4f) return std::nullopt;
    const float t = (z - g.z) / (c.z - g.z);
    // At zero or less the crossing lies at the gun or on the side away from the target, so the
    // beam would point the wrong way.
    if (t <= 0.0f) return std::nullopt;
    const Vector3 p = g + (c - g) * t;
    const DragInputs& in = radar.inputs;
    // These are the limits DragEvaluation clamps to, so a point outside them cannot be reached by
    // any drag.
    if (p.x < in.xMin || p.x > in.xMax || p.y < in.yMin || p.y > in.yMax) return std::nullopt;
    return p;
}

}  // namespace

// Builds the line from current state without changing it. _stopTaken splits it: before the stop
// come the aim, the lanes and the moving cars, after it the stopped car and the procedure in
// progress. Both paths leave through ended().
std::string PullOverManager::LevelStatusLine() const {
    // Adds one because playedCount starts the display at zero: a count of 0 prints "turn 1 of 2".
    std::string line = fmt::format("pullover turn {} of 2 score {}", playedCount + 1, playerCurrentPoint);
    const PullOverCarController* traffic = carController.Get();
    auto label = [traffic](const PullOverCar* car) -> std::string {
        if (traffic && car == traffic->carA.Get()) return "the near-lane car";
        if (traffic && car == traffic->carB.Get()) return "the far-lane car";
        return "a car";
    };
    // Adds the turn's closing text last, and nothing when that text is empty. _turnEnd is
    // dereferenced either way, so it must point at a string even while there is nothing to report.
    auto ended = [this](std::string text) {
        if (*_turnEnd) text += fmt::format(" | {}", _turnEnd);
        return text;
    };

    if (!_stopTaken) {
        line += " | stage one";
        const PullOverRayController* radar = rayController.Get();
        if (radar && !radar->isInputLocked) line += " (radar ready)";
        engine::Camera* cam = Cam(0);
        if (radar && radar->moveCube && cam) {
            // Where the beam ends: on what it hits, else at the aim above the road.
            const Vector3 end = radar->hit.collider ? radar->hit.point : radar->moveCube->position();
            line += " | aim at " + Pixel(*cam, end);
        }
        // Each lane's spot straight ahead of the police car: a beam parked there reads the next car
        // that drives into it.
        if (radar && traffic && cam && radar->moveCube && traffic->carStartPositions.size() >= 2) {
            // The names follow the order of carStartPositions: index 0 is the near lane, index 1
            // the far one. The size check above covers both reads.
            const char* names[2] = {"near", "far"};
            for (size_t lane = 0; lane < 2; ++lane) {
                const Vector3 spot{0.0f, kLaneAimHeight, traffic->carStartPositions[lane].z};
                line += fmt::format(" | {} lane ahead at {}", names[lane], Pixel(*cam, spot));
                if (const auto want = AimFor(*radar, spot)) {
                    const Vector3 now = radar->moveCube->localPosition();
                    // A zero divider counts as 1, exactly as in DragEvaluation; the two must agree
                    // or the printed drag would miss.
                    const float d = radar->inputs.interpolationDivider != 0.0f ? radar->inputs.interpolationDivider : 1.0f;
                    // Inverts DragEvaluation, which divides the finger's displacement by the
                    // divider: an aim that must go 0.5 to the right with a divider of 100 needs a
                    // drag of +50 pixels. It holds for a press that starts now, since the aim's
                    // start is taken at the press.
                    line += ", aim drag " + Drag((want->x - now.x) * d, (want->y - now.y) * d);
                }
            }
        }
        if (traffic) {
            for (const auto& ref : {traffic->carA, traffic->carB}) {
                const PullOverCar* car = ref.Get();
                if (!car || !car->isCarActive) continue;
                // The lane also settles the direction printed: carA, the near one, goes right and
                // carB goes left.
                const bool near = car == traffic->carA.Get();
                // Drops the leading "the " of the label. Both cars of this loop get such a label,
                // so four characters can always be cut.
                line += fmt::format(" | {} driving {}", label(car).substr(4), near ? "right" : "left");
                const engine::Collider* body = car->GetComponent<engine::Collider>();
                if (cam && body) {
                    // No tap point means no part of the collider can be given as a place on the
                    // screen.
                    if (const auto at = TapPoint::On(*cam, *body))
                        line += fmt::format(" at ({:.0f}, {:.0f})", at->x, at->y);
                    else
                        line += " off screen";
                }
                // The speed stays hidden until the car can be pulled, so the console learns it no
                // sooner than the radar has read it.
                line += car->CanBePulled() ? fmt::format(": {} {}", SpeedBand(car->currentSpeed), car->currentSpeed)
                                           : std::string(": speed unknown");
                // Progress is added only once the reading has begun; a countDown of 0.25 prints as
                // 25%.
                if (!car->CanBePulled() && car->indicator && car->indicator->countDown > 0.0f)
                    line += fmt::format(", reading {}%", Percent(car->indicator->countDown));
                if (radar && body && radar->moveCube) {
                    // Aims at the middle of the collider where it is now. The car keeps moving, so
                    // this drag goes stale, unlike the lane spots above.
                    if (const auto want = AimFor(*radar, body->bounds().center)) {
                        const Vector3 now = radar->moveCube->localPosition();
                        const float d = radar->inputs.interpolationDivider != 0.0f ? radar->inputs.interpolationDivider : 1.0f;
                        line += ", aim drag " + Drag((want->x - now.x) * d, (want->y - now.y) * d);
                    } else {
                        // Covers each case in which AimFor finds no point, not just the bounds.
                        line += ", out of the aim's reach";
                    }
                }
            }
        }
        const PullOverCar* target = selectedDriver.Get();
        line += target ? fmt::format(" | radar on {}{}", label(target), target->CanBePulled() ? " (speed shown)" : " (reading)")
                       : " | radar on nothing";
        return ended(line);
    }

    // The car may be missing here; the line then says "stopped" without a label or speed.
    const PullOverCar* car = stageTwoDriver.Get();
    line += " | stopped";
    if (car) line += fmt::format(" {} ({} {})", label(car), SpeedBand(car->currentSpeed), car->currentSpeed);
    switch (currentProcedure) {
        case CurrentProcedure::None: line += " | interview"; break;
        case CurrentProcedure::DizzyMeter: line += " | alcohol test"; break;
        case CurrentProcedure::HandSearching: line += " | search"; break;
    }
    if (dizzyMeterController) {
        const std::string result = dizzyMeterController->ResultText();
        // An empty result means there is nothing to show yet, so the analyser is left out
        // altogether.
        if (!result.empty()) line += " | analyser: " + result;
    }
    const HandSearch::HandDragSearch* hands = dragSearch.Get();
    if (currentProcedure == CurrentProcedure::HandSearching && hands && hands->Searching()) {
        const engine::Transform* drag = hands->dragMovementData.dragObject.Get();
        const PullOverCharacter* character = StoppedCharacter();
        const HandSearch::SearchObject* spot = character ? character->GetComponentInChildren<HandSearch::SearchObject>(true) : nullptr;
        engine::Camera* cam = Cam(2);
        if (drag && spot && cam) {
            const engine::Transform* frame = drag->parent();
            // Hands and spot must be in the same frame before they are subtracted, or a moved or
            // turned parent would spoil the drag.
            auto local = [frame](Vector3 p) { return frame ? frame->InverseTransformPoint(p) : p; };
            const Vector3 from = local(drag->position());
            const Vector3 to = local(spot->transform().position());
            const float d = hands->dragMovementData.interpolationDivider;
            // The places are given in pixels, while the drag is the local offset times the
            // divider: from x 0.25 to 0.75 with a divider of 100 gives +50.
            line += fmt::format(" | frisk: hands at {}, searchable spot at {}, hands drag {}", Pixel(*cam, drag->position()),
                                Pixel(*cam, spot->transform().position()), Drag((to.x - from.x) * d, (to.y - from.y) * d));
        }
        if (const HandSearch::HandSearchUI* bar = hands->fillBarUI.Get(); bar && bar->IsShown())
            line += fmt::format(", bar {}%", Percent(bar->Fill()));
    }
    // The found item as the game shows it: its name in red when it means trouble, else in green.
    if (currentProcedure == CurrentProcedure::HandSearching && UIController && UIController->foundItemText) {
        const engine::UIText& found = *UIController->foundItemText;
        // The text counts only while its object is active in the scene, so a leftover name in a
        // hidden label is not reported. Equal red and green read as green.
        if (found.gameObject().activeInHierarchy() && !found.text().empty())
            line += fmt::format(" | found {} in {}", found.text(), found.color.r > found.color.g ? "red" : "green");
    }
    // Independent of the procedure, so the slip can be reported next to any of them.
    if (_slipController && _slipController->IsShowing()) line += " | fine slip printing";
    return ended(line);
}

}  // namespace Levels::PullOver
