/*
 * Casts a ray from the level's camera on each press and turns the key it hits into a digit, a
 * deletion or a check of the code. SetBombDefuse draws the code and sets defuseStart, without
 * which Update ignores presses. currentCounter is the next slot to write, and filling the fourth
 * slot runs the check by itself. The right code and the fourth miss are reported to
 * RopeGameManager, whose stage also decides whether a key has any effect.
 */
#include "minigames/stadium/bomb_defuse/BombDefuseManager.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/stadium/bomb_defuse/BombButton.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"

namespace BombDefuseLevel {

void BombDefuseManager::SetFrontColor(engine::Color color) {
    if (auto* text = frontText.Get()) text->SetColor(color);
}

void BombDefuseManager::UpdateFront() {
    if (auto* text = frontText.Get())
        text->SetText(enteredPassword[0] + enteredPassword[1] + enteredPassword[2] + enteredPassword[3]);
}

void BombDefuseManager::SetBombDefuse() {
    if (auto* text = bgText.Get()) text->SetText("");
    if (!passwords.empty()) {
        // The upper bound has to be exclusive, since size() is one past the last code.
        const std::string& code = passwords[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(passwords.size())))];
        if (code.size() != 4) engine::Debug::LogError("BombDefuseManager: the code \"" + code + "\" is not four digits long");
        // A short code is padded with "*?", which no slot can ever hold, as slots contain "*" or a
        // number. So "123" becomes 1, 2, 3, "*?" and cannot be matched, while a longer code is
        // compared by its first four characters.
        for (size_t i = 0; i < 4; ++i) currentPassword[i] = i < code.size() ? std::string(1, code[i]) : std::string("*?");
        if (auto* text = passwordText.Get()) text->SetText(code);
    } else {
        // No code can be typed: every check fails, so the bomb still goes off in the end.
        engine::Debug::LogError("BombDefuseManager: no codes to draw from");
        currentPassword.fill("*?");
    }
    enteredPassword.fill("*");
    UpdateFront();
    SetFrontColor(engine::Color(1, 1, 1, 1));
    wrongCount = 0;
    currentCounter = 0;
    lockInput = false;
    defuseStart = true;
}

// wrongCount is kept, so misses add up over the retries; SetBombDefuse is what starts the count
// again.
void BombDefuseManager::ResetAfterWrong() {
    if (auto* text = bgText.Get()) text->SetText("");
    enteredPassword.fill("*");
    UpdateFront();
    SetFrontColor(engine::Color(1, 1, 1, 1));
    lockInput = false;
    defuseStart = true;
    currentCounter = 0;
}

void BombDefuseManager::KeyPressed(int id) {
    RopeGameManager* game = ropeGameManager.Get();
    // Outside the Defuse stage a key is dropped before its sound and vibration.
    if (!game || !game->IsThatState(RopeGameState::Defuse)) return;
    if (ZeltaSDK::SoundManager* sound = ZeltaSDK::SoundManager::instance()) {
        sound->Play(ZeltaSDK::WhichSound::BombButton);
        ZeltaSDK::Helper::Vibrate(VibrationType::Light);
    }
    if (id == BombButton::kDelete) {
        if (currentCounter > 0) {
            // The counter is one past the last digit: at 2, slots 0 and 1 are filled, so slot 1 is
            // starred and becomes the next to write.
            enteredPassword[static_cast<size_t>(currentCounter - 1)].assign(1, '*');
            --currentCounter;
            UpdateFront();
        }
        return;
    }
    if (id == BombButton::kCheck) {
        // Checking early costs a try, because an unfilled slot still holds "*" and matches no
        // digit.
        CheckPasswordCorrect();
        return;
    }
    if (currentCounter >= 4) return;  // only after a fault elsewhere: never write past the display
    enteredPassword[static_cast<size_t>(currentCounter)] = std::to_string(id);
    ++currentCounter;
    if (currentCounter == 4) CheckPasswordCorrect();
    // Comes after the check on purpose or not, it still shows all four typed digits: a miss resets
    // the counter but leaves enteredPassword alone.
    UpdateFront();
}

void BombDefuseManager::CheckPasswordCorrect() {
    // The first differing slot settles a miss and returns; only four matches reach the code below
    // the loop.
    for (size_t i = 0; i < 4; ++i) {
        if (enteredPassword[i] == currentPassword[i]) continue;
        if (auto* text = frontText.Get())
            if (auto* anim = text->gameObject().GetComponent<engine::Animator>()) anim->CrossFadeInFixedTime("Shake", 0.1f);
        SetFrontColor(engine::Color(1, 0, 0, 1));
        lockInput = true;
        currentCounter = 0;
        ++wrongCount;
        // The count is raised first, so misses one to three leave the bomb armed and the fourth, 4
        // > 3, fails the game.
        if (wrongCount > 3)
            if (RopeGameManager* game = ropeGameManager.Get()) game->GameFailed();
        return;
    }
    SetFrontColor(engine::Color(0, 1, 0, 1));
    if (RopeGameManager* game = ropeGameManager.Get()) game->GameFinished();
}

void BombDefuseManager::Update() {
    if (!defuseStart || !engine::Input::GetMouseButtonDown(0)) return;
    const RopeGameManager* game = ropeGameManager.Get();
    // The camera is reached through the game and its level; if a link is missing, the press is
    // ignored.
    const RopeLevelManager* level = game ? game->levelManager.Get() : nullptr;
    engine::Camera* camera = level ? level->gameCamera.Get() : nullptr;
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit, 200.0f) ||
        !hit.collider || !hit.collider->gameObject().CompareTag("Button"))
        return;
    engine::GameObject& key = hit.collider->gameObject();
    if (auto* button = key.GetComponent<BombButton>()) KeyPressed(button->id);
    // The press plays in every stage; only the key's effect depends on it.
    engine::Ref<engine::Transform> keyTransform(&key.transform());
    // The scales are absolute, so quick repeated presses do not shrink the key further: it dips to
    // 90 and returns to 100. The callback asks the Ref again because the key may be gone by then.
    engine::Tweens::Scale(key.transform(), 90.0f, 0.15f).OnComplete([keyTransform] {
        if (auto* t = keyTransform.Get()) engine::Tweens::Scale(*t, 100.0f, 0.15f);
    });
}

}  // namespace BombDefuseLevel
