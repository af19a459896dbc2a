#pragma once
// One street layout of the patrol: its items (the shared parts first, then the NPCs from the last one
// on the walk to the first), the texts of its NPCs (or the infos of its cars) and its road pair.
#include <cstdint>
#include <vector>

#include "core/pelko/ILevelItem.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/traffic/streetcop/CarInfoData.h"
#include "minigames/traffic/streetcop/TalkingCharData.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine
class NpcControllerBase;

namespace CopPatrol {

class StreetCop_LevelManager : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static constexpr int32_t kNpcBlockStart = 3;
    static inline const engine::Vector3 kParking{0.0f, -5.0f, 0.0f};

    static StreetCop_LevelManager* Instance() { return instance_.Get(); }

    // Editor-set.
    std::vector<engine::Ref<engine::GameObject>> levelItems;
    engine::Ref<engine::GameObject> myLevel;
    int32_t roadID = 0;  // -1: a car-ticket layout
    std::vector<TalkingCharData> talkingCharDatas;
    std::vector<CarInfoData> carInfoDatas;
    engine::Ref<engine::Transform> exitPoint, enterPoint, carExitPoint;

    // Run time.
    // One entry per item: its level-item component (absent when it carries none).
    std::vector<engine::Ref<engine::Component>> ilevelItems;
    std::vector<engine::Ref<NpcControllerBase>> levelNpcs;  // walking order
    int32_t getCharCount = 0;

    void OnLevelInit() override;
    void OnLevelReset() override;
    void OnDestroy() override;

    engine::Vector3 GetNpcPosition(int32_t id) const;
    int32_t GetPathID() const { return roadID; }
    void OnFillBarFilled();
    void SetRandomizedDodgeRoad(engine::Transform* /*road*/) {}

    // Where the NPC block starts: 3, or 4 when item 3 carries no NPC; -1 when neither does.
    int32_t NpcBlockStart() const;

private:
    static inline engine::Ref<StreetCop_LevelManager> instance_;
    void SetCarInfos();
    void SetItemIDS();
};

}  // namespace CopPatrol
