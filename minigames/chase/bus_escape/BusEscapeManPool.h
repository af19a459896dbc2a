#pragma once
// The idle passengers. The pool fills up to the level's passenger total, at most MaxMenCount; should
// a level need more at once, one more is created with a warning rather than a passenger missing.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/bus_escape/PuzzleColorType.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace BusEscape {

class PuzzleMan;
struct BusEscapeLevelDataSc;

class BusEscapeManPool : public Singleton<BusEscapeManPool> {
public:
    using ManTemplate = std::function<PuzzleMan&(engine::GameObject& parent)>;

    ManTemplate Man;
    std::vector<std::shared_ptr<engine::Material>> menEditorHolder;
    int32_t MaxMenCount = 50;
    int32_t menCounter = 0;
    std::deque<engine::Ref<PuzzleMan>> PuzzleMen;
    std::map<PuzzleColorType, std::shared_ptr<engine::Material>> activeMenDic;

    void Init() { SetDictionarys(); }
    void SetDictionarys();
    void CreatePool(const BusEscapeLevelDataSc& levelData);
    PuzzleMan* GetObjectFromPool(PuzzleColorType ColorType);
    void ResendObjectToPool(PuzzleMan& stickMan);
    // Passengers built by this pool so far, the ones beyond MaxMenCount included.
    int32_t CreatedCount() const { return created_; }
    // Passengers waiting in the pool.
    int32_t IdleCount() const;

private:
    int32_t created_ = 0;
    PuzzleMan* Create();
};

}  // namespace BusEscape
