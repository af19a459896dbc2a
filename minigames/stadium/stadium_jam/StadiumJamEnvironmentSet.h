#pragma once
// Places one sub-level's decoration from the pools and returns it before the next sub-level is
// built. The return runs guarded and, as shipped, stops at the first kind never placed.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class StadiumJamPoolSystem;

class StadiumJamEnvironmentSet : public engine::Behaviour {
public:
    engine::Ref<StadiumJamPoolSystem> poolSystem;
    engine::Ref<engine::GameObject> stadiumModel;
    engine::Ref<engine::GameObject> courtSprite;
    std::vector<engine::Ref<engine::GameObject>> emptySquares;
    std::vector<engine::Ref<engine::GameObject>> numbers;
    std::vector<engine::Ref<engine::GameObject>> words;
    bool isInited = false;

    void GetStadium(engine::Transform* parent, engine::Vector3 position, engine::Vector3 scale);
    void GetCourt(engine::Transform* parent, engine::Vector3 position, engine::Vector3 scale);
    void GetSquares(engine::Transform* parent, const std::vector<engine::Vector3>& positions);
    void GetNumbers(engine::Transform* parent, const std::vector<engine::Vector3>& positions);
    void GetWords(engine::Transform* parent, const std::vector<engine::Vector3>& positions);
    // 0..6 read "A".."G"; any other value reads "A".
    static std::string TurnToWord(int32_t t);
    void Reset();

private:
    engine::GameObject* Place(const std::string& tag, engine::Transform* parent, engine::Vector3 position,
                              engine::Vector3 angles);
};
