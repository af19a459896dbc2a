/*
 * Collects the pieces of an opened hiding place and moves on to the analysis panel. A stage calls
 * Init with its pieces and later SetStartCollecting; Update then waits for one tap, sends an icon
 * for each visible piece and hides it. Landing icons call SetMalCount, which raises the counter
 * and opens the panel once the pieces are gone. _canDown says a tap is awaited, while
 * _startCollecting stays set until the panel opens and makes it open once.
 */
#include "minigames/checkpoint/border/MalManager.h"

#include <any>
#include <string>

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "core/utils/ZeltaTweenUtils.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "minigames/checkpoint/BorderUI.h"
#include "minigames/checkpoint/border/MalEvent.h"

namespace {
engine::Ref<MalManager>& Registered() {
    static engine::Ref<MalManager> ref;
    return ref;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
}  // namespace

MalManager* MalManager::instance() { return Registered().Get(); }

void MalManager::Awake() {
    // A second manager leaves the first in place. When the registered one has been destroyed its
    // Ref reads empty, and the next to wake takes over.
    if (!Registered()) Registered() = engine::Ref<MalManager>(this);
}

// Both flags fall, so a manager that is enabled again waits for a new SetStartCollecting.
void MalManager::OnDisable() {
    _startCollecting = false;
    _canDown = false;
}

void MalManager::OnDestroy() { Show(malCountParent, false); }

void MalManager::Init(std::vector<engine::Ref<MalEvent>> mallar, engine::Vector3 camToplamaPosition,
                      engine::Vector3 camToplamaRotation) {
    _mallar = std::move(mallar);
    _startCollecting = false;
    _malLen = static_cast<int32_t>(_mallar.size());
    Show(collectTutorial, false);
    _camToplamaPosition = camToplamaPosition;
    _camToplamaRotation = camToplamaRotation;
    if (auto* text = malNumberText.Get()) text->SetText("0");
    _totalMalNumber = 0;
    // Icons still in flight from an earlier stage finish on their own; this stage's table is fresh.
    _malSpriteTweens.assign(malSpritePool.size(), engine::Tween{});
    _inFlight.assign(malSpritePool.size(), false);
    for (auto& icon : malSpritePool)
        if (auto* i = icon.Get()) i->gameObject().SetActive(false);
    Show(malCountParent, true);
}

// activeInHierarchy also takes a piece under a hidden parent as gone, even if the piece itself is
// switched on.
bool MalManager::AnyPieceActive() const {
    for (int32_t i = 0; i < _malLen && i < static_cast<int32_t>(_mallar.size()); ++i)
        if (auto* piece = _mallar[static_cast<size_t>(i)].Get(); piece && piece->gameObject().activeInHierarchy()) return true;
    return false;
}

void MalManager::Update() {
    if (!_canDown) return;
    if (_startCollecting) {
        if (!engine::Input::GetMouseButtonDown(0)) return;
        // One tap collects every piece still showing.
        for (int32_t i = 0; i < _malLen && i < static_cast<int32_t>(_mallar.size()); ++i) {
            auto* piece = _mallar[static_cast<size_t>(i)].Get();
            if (!piece || !piece->gameObject().activeInHierarchy()) continue;
            // The icon is sent while the piece is still active. With two icons and three pieces,
            // the third piece reuses a slot and counts one at once; had it been hidden first,
            // AnyPieceActive would find nothing and open the panel inside this loop.
            SendMalSprite(piece->transform().position());
            piece->gameObject().SetActive(false);
        }
        // Further taps are shut out, but _startCollecting stays true because ShowAnalyzePanel
        // returns without it.
        _canDown = false;
    } else if (_totalMalNumber < _malLen) {
        // Armed but not collecting, with pieces uncounted: collecting resumes here, and taps are
        // read from the next frame on.
        _startCollecting = true;
    }
}

void MalManager::SetStartCollecting(bool value) {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::FindItem);
    _canDown = value;
    _startCollecting = value;
}

void MalManager::SendMalSprite(engine::Vector3 worldPosition) {
    Show(collectTutorial, false);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlaySeries(ZeltaSDK::WhichSound::CollectMal, 0.15f);
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Light, 0.3f);
    if (malSpritePool.empty()) {
        // No icon to fly: the piece counts at once.
        SetMalCount();
        return;
    }
    // Icons are used in turn, and the remainder keeps the slot valid if the pool has shrunk since
    // the last send.
    const size_t slot = static_cast<size_t>(_malSpriteSira) % malSpritePool.size();
    // Both tables are indexed by slot, so they have to be as long as the pool before the slot is
    // read.
    if (_malSpriteTweens.size() != malSpritePool.size()) {
        _malSpriteTweens.resize(malSpritePool.size());
        _inFlight.resize(malSpritePool.size(), false);
    }
    if (_inFlight[slot]) {
        // The slot is needed again before its icon landed: that piece counts now. A landed icon
        // has counted already and is not counted twice.
        ZeltaSDK::ZeltaTweenUtils::StopZeltaTween(_malSpriteTweens[slot], *this);
        _inFlight[slot] = false;
        SetMalCount();
    }
    if (auto* icon = malSpritePool[slot].Get()) {
        icon->gameObject().SetActive(true);
        if (auto* camera = cam.Get()) icon->SetPosition(camera->WorldToScreenPoint(worldPosition));
        // Without an end point the icon flies to where it already is, which still takes the full
        // second and still ends in the callback that counts the piece.
        const engine::Vector3 end = malSpriteEndPoint ? malSpriteEndPoint->position() : icon->position();
        engine::Tween flight = engine::Tweens::Move(*icon, end, kIconFlight).SetEase(engine::Ease::InOutExpo);
        // The slot travels as int32_t inside a std::any. any_cast needs exactly the stored type,
        // so this cast and the one in the callback must change together.
        ZeltaSDK::ZeltaTweenUtils::SetCallbackParams(flight, static_cast<int32_t>(slot));
        engine::Ref<MalManager> self(this);
        ZeltaSDK::ZeltaTweenUtils::SetCompleteWithParams(
            flight,
            [self](std::any param) {
                if (!self) return;
                const auto index = static_cast<size_t>(std::any_cast<int32_t>(param));
                // The slot is freed before counting, so a later send does not count the landed
                // icon again.
                if (index < self->_inFlight.size()) self->_inFlight[index] = false;
                if (index < self->malSpritePool.size())
                    if (auto* landed = self->malSpritePool[index].Get()) landed->gameObject().SetActive(false);
                self->SetMalCount();
            },
            kIconFlight, *this);
        _malSpriteTweens[slot] = flight;
        _inFlight[slot] = true;
    }
    _malSpriteSira = static_cast<int32_t>((slot + 1) % malSpritePool.size());
}

void MalManager::SetMalCount() {
    ++_totalMalNumber;
    if (auto* text = malNumberText.Get()) text->SetText(std::to_string(_totalMalNumber));
    // With three pieces and three icons the first landing makes the count 1, but no piece is
    // active any more, so the panel opens already. The later two still raise the number shown.
    if (_totalMalNumber >= static_cast<int32_t>(_mallar.size()) || !AnyPieceActive()) ShowAnalyzePanel();
}

void MalManager::ShowAnalyzePanel() {
    // Later landings come through here again; the flag, cleared below, turns them away.
    if (!_startCollecting) return;
    auto* camera = cam.Get();
    // A flight towards the hiding place may still be running, and its tweens would pull against
    // the two started below.
    if (camera) engine::Tweens::Kill(camera->transform());
    _startCollecting = false;
    if (auto* game = GameManager::instance()) game->ShowRadioFeedback(RadioFeedback::Positive);
    if (auto* ui = BorderUI::instance()) ui->ShowAnalyzePanel();
    if (camera) {
        engine::Tweens::Move(camera->transform(), _camKararPosition, kCamToKarar);
        engine::Tweens::Rotate(camera->transform(), _camKararRotation, kCamToKarar);
    }
}

void MalManager::SetCamToToplama(std::function<void()> callback) {
    auto* camera = cam.Get();
    if (!camera) {
        // Without a camera there is no flight to wait for, so the callback runs at once and the
        // caller's sequence goes on.
        if (callback) callback();
        return;
    }
    engine::Tweens::Kill(camera->transform());
    engine::Tweens::Move(camera->transform(), _camToplamaPosition, kCamToToplama);
    // Move and rotation last equally long, so the end of the rotation stands for both. An empty
    // std::function would throw when called, hence the test.
    engine::Tweens::Rotate(camera->transform(), _camToplamaRotation, kCamToToplama).OnComplete([callback] {
        if (callback) callback();
    });
}
