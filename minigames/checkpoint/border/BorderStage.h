#pragma once
// The base of the mechanics that open a hiding place. Every slot is virtual; the base keeps its own
// values, which nothing but its setters changes, and its operations do nothing. A mechanic overrides
// what it owns (its section, its object, its pieces, the start of its gesture).
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/checkpoint/border/BorderCheckController.h"

namespace engine {
class GameObject;
}
class MalEvent;

class BorderStage : public engine::Behaviour {
public:
    enum class StageSection : int32_t { None = 0, Dondurme = 1, Cikarma = 2, Toplama = 3, Acma = 4 };

    virtual void SetSection(StageSection value) { _baseSection = value; }
    virtual StageSection Section() const { return _baseSection; }
    virtual engine::GameObject* obj() const { return _baseObj.Get(); }
    virtual engine::GameObject* Tutorial() const { return _baseTutorial.Get(); }
    virtual std::vector<engine::Ref<MalEvent>> Mallar() const { return {}; }
    virtual int32_t TotalMalNumber() const { return 0; }
    // `tool` is null when the level has no tool of the item's type.
    virtual void SetCamTransform(engine::Vector3 position, engine::Vector3 rotation, BorderCheckController& controller,
                                 const BorderCheckController::CheckTool* tool) {
        (void)position, (void)rotation, (void)controller, (void)tool;
    }
    virtual void SetMalColliderState(bool state) { (void)state; }
    virtual void SetMalActiveState(bool state) { (void)state; }
    virtual void CloseKisimim() {}
    virtual void SetAyrilanlar() {}
    virtual bool IsMechanicReady() const { return _baseMechanicReady; }
    virtual void SetIsMechanicReady(bool value) { _baseMechanicReady = value; }

protected:
    using Parts = std::vector<engine::Ref<engine::GameObject>>;
    using Pieces = std::vector<engine::Ref<MalEvent>>;
    // The detached parts: the first call records their authored local poses, every later one puts
    // them back there.
    static void RecordOrRestore(const Parts& parts, std::vector<engine::Vector3>& positions,
                                std::vector<engine::Vector3>& eulerAngles, bool& initialized);
    static void SetColliders(const Pieces& pieces, bool state);
    static void ShowPieces(const Pieces& pieces, bool state);
    static void ShowAll(const Parts& parts, bool state);
    static void Show(const engine::Ref<engine::GameObject>& object, bool state);
    // The pointer in screen pixels.
    static engine::Vector2 Pointer();

private:
    StageSection _baseSection = StageSection::None;
    engine::Ref<engine::GameObject> _baseObj;
    engine::Ref<engine::GameObject> _baseTutorial;
    bool _baseMechanicReady = false;
};
