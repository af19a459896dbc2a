#pragma once
// The ranks around the main page: the XP bar's badges and data, the rank page the roadmap button
// opens (thirteen rows, the current one marked), and the rank-up ceremony with its station set,
// posed officers wearing their insignia and the flying insignia models.
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace engine {
class Scene;
}  // namespace engine
class MainPageManager;
class RankManager;
class Rank3DHelper;

namespace MainSceneNew {

// The flying insignia with parts, and how many parts it has (the shoulder ranks).
inline constexpr int kFirstShoulderRank = 7;
inline constexpr int kShoulderInsigniaParts = 3;

// Copies the arm set ("Ranks3DArmL", "Ranks3DArmR") and the shoulder set ("Ranks3DShoulderL",
// "Ranks3DShoulderR") from the templates onto the matching bones of each rig, each part with the
// local pose it has on the base rig. Logs "Finished" when asked (an authoring run; the scene build
// keeps its log quiet).
void RankDuplicateHelperMethod(engine::GameObject& templates, const std::vector<engine::GameObject*>& rigs,
                               bool logFinished = true);
// Fills each rig's Rank3DHelper from the copied sets: the holders of each side, and 13 insignia per
// side (the arm set's parts from rank 0, the shoulder set's from rank 7). Logs "Finished" when asked.
void Rank3DScriptAttacherMethod(const std::vector<engine::GameObject*>& rigs, bool logFinished = true);

// Places all of it; the ceremony's officers wait for the first ceremony (RankUpManager::EnsureOfficers).
void BuildRanks(engine::Scene& scene, engine::GameObject& managers, engine::GameObject& mainPage, MainPageManager& page,
                RankManager& ranks);

}  // namespace MainSceneNew
