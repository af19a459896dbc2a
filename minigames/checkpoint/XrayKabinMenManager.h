#pragma once
// The x-ray cabin's queue, scanner and tablet: lines up the cabin's three men, brings each into the
// cabin with his items laid out on the tablet and as hit zones on him, hands over to the frisk and
// counts what it finds, and sends each man away once decided.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "minigames/checkpoint/XrayKabinController.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Transform;
}  // namespace engine
namespace HandSearch {
class XrayKabinHandSearch;
}
class XrayKabinCollider;
class XrayKabinUI;

class XrayKabinMenManager : public engine::Behaviour {
public:
    static constexpr float kComeWait = 1.0f;
    static constexpr float kWalk = 1.0f;
    static constexpr float kGoTime = 1.9f;
    static constexpr float kTurnTime = 0.5f;

    // Editor-set.
    engine::Ref<XrayKabinController> kabinController;
    engine::Ref<XrayKabinUI> kabinUI;
    std::vector<engine::Ref<engine::Animator>> menAnimators;
    engine::Ref<HandSearch::XrayKabinHandSearch> ellerSearch;
    engine::Ref<engine::GameObject> eller;
    engine::Ref<engine::Transform> camTra;
    engine::Vector3 camRayPos, camRayRot;
    engine::Vector3 camResistPos, camResistRot;
    engine::Vector3 endGoPos, endGoPosSol;
    float distanceBtwLine = 1.0f;
    float firstLinePos = 0.0f;
    float kabinCenterPos = 2.0f;
    engine::Ref<engine::GameObject> ray;
    engine::Ref<engine::GameObject> rayTablet;
    std::vector<engine::Ref<engine::Image>> tabletItemImgs;
    std::vector<engine::Ref<XrayKabinCollider>> itemColliders;

    engine::Tween _camTwe;
    engine::Tween MenGoTween;
    engine::Coroutine _comeCor;
    int32_t MenSira = 0;
    int32_t _foundItemCount = 0;
    int32_t TotalFoundItemCount = 0;
    XrayKabinController::Stage _selectedStage;
    // The current man's items as laid out, in slot order (the analysis rows list these).
    std::vector<XrayKabinController::Item> _laidOutItems;

    // The man of this turn; -1 without men.
    int32_t WhichMen() const;
    engine::Animator* CurrentMenAnimator() const;
    // The man's root: what is moved, turned, shown and hidden.
    static engine::Transform* RootOf(engine::Animator* man);
    // The man k (0..2) of this cabin, -1 without men.
    int32_t ManOfCabin(int32_t k) const;
    // Whether the current man is standing in the cabin, the scan over.
    bool InCabin() const { return _inCabin; }
    bool Scanning() const { return _scanning; }

    void Init(const XrayKabinController::Stage& selectedStage);
    void StartMenCome();
    void StartMenGo(const std::string& walkStr);
    void OnRayComplete();
    void PassTheSearchPos();
    // Called by the frisk per completed zone; true while the man carries unfound items.
    bool OnRayTriggerEnter(XrayKabinController::Item item, engine::Vector3 showPos, engine::Vector3 camPos);

private:
    void ArriveInCabin();

    bool _inCabin = false;
    bool _scanning = false;
};
