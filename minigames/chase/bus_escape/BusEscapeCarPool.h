#pragma once
// The idle cars, one queue per model, recoloured by one material slot when taken: a level creates
// only the cars its board needs beyond those already pooled.
#include <array>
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

class PuzzleCar;
struct BusEscapeLevelDataSc;

class BusEscapeCarPool : public Singleton<BusEscapeCarPool> {
public:
    // A car template: builds one car of the model under the parent.
    using CarTemplate = std::function<PuzzleCar&(engine::GameObject& parent)>;

    std::array<CarTemplate, 3> Cars;
    std::vector<std::shared_ptr<engine::Material>> carsEditorHolder;
    int32_t SmallCarCount = 0;
    int32_t MidCarCount = 0;
    int32_t BigCarCount = 0;
    std::map<int32_t, std::deque<engine::Ref<PuzzleCar>>> holderCarsDic;
    std::map<PuzzleColorType, std::shared_ptr<engine::Material>> activeCarDic;

    void Init() { SetDictionarys(); }
    void SetDictionarys();
    void CreatePool(const BusEscapeLevelDataSc& levelData);
    // Null for a model outside 0..2 (logged).
    PuzzleCar* GetObjectFromPool(int32_t CarModel, PuzzleColorType ColorType);
    void ResendObjectToPool(PuzzleCar& puzzlecar);
    // Cars built by this pool so far.
    int32_t CreatedCount() const { return created_; }

private:
    int32_t created_ = 0;
    PuzzleCar* Create(int32_t model);
};

}  // namespace BusEscape
