#pragma once
// The rank road strip of the leagues: the leagues reached so far lit, the shine on the current one,
// and one league's name shown at a time by tapping its badge (tapping it again hides it).
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class RankRoadMap : public engine::Behaviour {
public:
    // Editor-set, one entry per league.
    std::vector<engine::Ref<engine::Image>> ranks;
    std::vector<engine::Ref<engine::GameObject>> shines;
    std::vector<engine::Ref<engine::GameObject>> rankNames;

    int32_t lastOpenedName = -1;

    // On creation and on every show.
    void OnEnable() override;
    void ShowNameButtonEVENT(int32_t index);

private:
    void Refresh();
    void HideNames();
};
