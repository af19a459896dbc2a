/*
 * Opens a gear console in two steps: a sideways drag unscrews the knob, then a held press rocks a
 * pry bar until the boot comes away. SetCamTransform starts the camera and Init poses knob, boot
 * and bar. Update acts on the section, going from Dondurme to None while the bar slides in, then
 * to Cikarma, and finally to Toplama, where MalManager takes over. Drags are measured from the
 * pose and pointer stored at the press, so each press goes on from where the parts stand.
 */
#include "minigames/checkpoint/border/VitesAcma.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/checkpoint/border/MalEvent.h"
#include "minigames/checkpoint/border/MalManager.h"

namespace {
void Pose(const engine::Ref<engine::GameObject>& object, engine::Vector3 position, engine::Vector3 euler) {
    if (auto* o = object.Get()) {
        o->transform().SetLocalPosition(position);
        o->transform().SetLocalEulerAngles(euler);
    }
}
}  // namespace

void VitesAcma::SetCamTransform(engine::Vector3 position, engine::Vector3 rotation, BorderCheckController& controller,
                                const BorderCheckController::CheckTool* tool) {
    TakeOver(controller, tool);
    if (auto* camera = cam.Get()) engine::Tweens::LocalMove(camera->transform(), position, kCameraFlight);
    // Init allows input at once and does not wait for the camera, so until the flight ends the
    // controller's IsGameReady is what can hold presses back.
    Init();
    if (auto* camera = cam.Get()) engine::Tweens::LocalRotate(camera->transform(), rotation, kCameraFlight);
}

// Every call rolls new angles when isRandomAngleInit is set, up to 10 degrees of pitch and 20 of
// yaw either way, so the pieces lie differently once they are shown than when Init hid them.
void VitesAcma::SetMalActiveState(bool state) {
    ShowPieces(mallar, state);
    if (!isRandomAngleInit) return;
    for (const auto& piece : mallar)
        if (auto* p = piece.Get()) {
            const float x = engine::Random::Range(-10.0f, 10.0f);
            const float y = engine::Random::Range(-20.0f, 20.0f);
            p->transform().SetLocalEulerAngles({x, y, 0.0f});
        }
}

void VitesAcma::Init() {
    Show(_checkTool.tool, true);
    SetMalColliderState(false);
    SetMalActiveState(false);
    // This puts the counter at 0 and hides the collect hint; the pieces stay hidden and
    // untouchable until the boot is off.
    if (auto* mal = MalManager::instance()) mal->Init(mallar, _camToplamaPosition, _camToplamaRotation);
    Show(vitesTutorial, true);
    Show(kanirtmaTutorial, false);
    Show(kanirtmaCubugu, false);
    // The bar waits 0.1 short of its place on x, hidden, ready for the slide that follows the
    // unscrewing.
    Pose(kanirtmaCubugu, cubukStartPoint - engine::Vector3{0.1f, 0.0f, 0.0f}, cubukStartAngle);
    _inMechanicReady = true;
    Pose(koruk, korukStartPoint, korukStartAngle);
    Pose(vitesTopuzu, vitesStartPoint, vitesStartAngle);
    _isDown = false;
    SetSection(StageSection::Dondurme);
}

void VitesAcma::Update() {
    auto* controller = _checkController.Get();
    if (!controller || !controller->IsGameReady() || !_inMechanicReady) return;
    const engine::Vector2 pointer = Pointer();
    if (_section == StageSection::Dondurme) {
        auto* knob = vitesTopuzu.Get();
        // Without a knob no press is recorded, and the drag below is skipped as well.
        if (engine::Input::GetMouseButtonDown(0) && knob) {
            _vitesStartRot = knob->transform().localEulerAngles();
            _vitesStartPos = knob->transform().localPosition();
            _mouseStartPos = pointer;
            _isDown = true;
        }
        if (engine::Input::GetMouseButton(0) && _isDown && knob) {
            const float d = _mouseStartPos.x - pointer.x;
            // Height and turn come from the same drag: kPixelsPerTurn to the left lifts the knob
            // by 0.5 and turns it 360 degrees, half of that gives 0.25 and 180.
            const float h = _vitesStartPos.y + d * 0.5f / kPixelsPerTurn;
            engine::Vector3 p = knob->transform().localPosition();
            // Dragging back past the rest height seats the knob in a fixed pose, so its angle
            // there does not depend on how far the drag overshot.
            if (h <= kKnobRest) {
                p.y = kKnobRest;
                knob->transform().SetLocalPosition(p);
                knob->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
            } else {
                // Capping the height keeps a fast drag from carrying the knob beyond the point
                // where it comes off.
                p.y = std::min(h, kKnobOff);
                knob->transform().SetLocalPosition(p);
                knob->transform().SetLocalEulerAngles({0.0f, _vitesStartRot.y + d * 360.0f / kPixelsPerTurn, 0.0f});
            }
            if (h >= kKnobOff) {
                // None matches neither branch, so no input is taken while the bar slides in; the
                // callback below opens the next section. Clearing _isDown makes the prying wait
                // for a new press.
                SetSection(StageSection::None);
                _isDown = false;
                if (auto* bar = kanirtmaCubugu.Get()) {
                    bar->SetActive(true);
                    bar->transform().SetLocalPosition(cubukStartPoint - engine::Vector3{0.1f, 0.0f, 0.0f});
                    engine::Ref<VitesAcma> self(this);
                    engine::Tweens::LocalMoveX(bar->transform(), cubukStartPoint.x, kBarSlide)
                        .SetEase(engine::Ease::OutBack)
                        .OnComplete([self] {
                            if (!self) return;
                            self->_inMechanicReady = true;
                            Show(self->vitesTutorial, false);
                            Show(self->kanirtmaTutorial, true);
                            self->SetSection(StageSection::Cikarma);
                        });
                }
                // Update no longer writes the knob's position now that the section has changed, so
                // this tween has it to itself.
                engine::Tweens::LocalMoveZ(knob->transform(), -15.0f, kBarSlide);
            }
        }
    } else if (_section == StageSection::Cikarma) {
        auto* bar = kanirtmaCubugu.Get();
        auto* boot = koruk.Get();
        if (engine::Input::GetMouseButtonDown(0) && bar && boot) {
            _kanirtmaStartRot = bar->transform().localEulerAngles();
            _kapakStartRot = boot->transform().localEulerAngles();
            _mouseStartPos = pointer;
            // Bar and boot are measured afresh from their present angles, so both sums restart and
            // the swing begins upward.
            kapakArtisAmount2 = 0.0f;
            carpan = 1.0f;
            artisAmount2 = 0.0f;
            _isDown = true;
        }
        if (engine::Input::GetMouseButton(0) && _isDown && bar && boot) {
            // The gear console's swing runs on the fixed physics step, once a frame.
            artisAmount2 += 15.0f * engine::Time::fixedDeltaTime() * carpan;
            float a = artisAmount2 + _kanirtmaStartRot.x;
            // Pressed at the origin angle, the bar turns back when its offset equals
            // _kanirtmaMiktari. It is held exactly on the limit and carpan turns negative, so the
            // next frame moves it down.
            if (a >= _kanirtmaOriginAngle + _kanirtmaMiktari) {
                carpan = -carpan;
                artisAmount2 = _kanirtmaMiktari;
                a = _kanirtmaOriginAngle + _kanirtmaMiktari;
            }
            if (a <= _kanirtmaOriginAngle - _kanirtmaMiktari) {
                carpan = -carpan;
                artisAmount2 = _kanirtmaMiktari;
                a = _kanirtmaOriginAngle - _kanirtmaMiktari;
            }
            // The bar's other two angles as they were at the press: read back near 270 degrees they
            // would drift through the Euler decomposition.
            bar->transform().SetLocalEulerAngles({a, _kanirtmaStartRot.y, _kanirtmaStartRot.z});
            // The boot gains a fifth of the bar's offset on every held frame. From a start of 0
            // with a step of 0.3 degrees, the gains are 0.06, 0.12 and 0.18, making 0.36 after
            // three frames. min stops it exactly at the limit, which the test below relies on.
            kapakArtisAmount2 = std::min(kapakArtisAmount2 + _kapakStartRot.z + std::fabs(artisAmount2) / 5.0f, _kapakMaxAngleMiktari);
            boot->transform().SetLocalEulerAngles({0.0f, 0.0f, kapakArtisAmount2});
            if (kapakArtisAmount2 >= _kapakMaxAngleMiktari) {
                Show(kanirtmaTutorial, false);
                engine::Tweens::LocalMoveZ(boot->transform(), -15.0f, 1.0f);
                // The next Update returns at its first check, so the opening runs once.
                _inMechanicReady = false;
                bar->SetActive(false);
                SetSection(StageSection::None);
                // The pieces are shown before their colliders go on and before collecting starts;
                // MalManager passes over pieces that are not active.
                SetMalActiveState(true);
                if (auto* camera = cam.Get()) {
                    // These tweens move the camera in world space, unlike the local flight at the
                    // start. If the analysis panel opens while they run, MalManager kills them
                    // before starting its own.
                    engine::Tweens::Move(camera->transform(), _camToplamaPosition, kCamToToplama);
                    engine::Tweens::Rotate(camera->transform(), _camToplamaRotation, kCamToToplama);
                }
                if (auto* mal = MalManager::instance()) Show(mal->collectTutorial, true);
                SetMalColliderState(true);
                SetSection(StageSection::Toplama);
                // Collecting is armed last, when the pieces are visible. The press that pried the
                // boot off is not a new one, so the player has to tap again.
                if (auto* mal = MalManager::instance()) mal->SetStartCollecting(true);
            }
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) _isDown = false;
}
