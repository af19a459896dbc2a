#pragma once
// What both developer panels do to the game in the same way: the persisted values they set, with
// the numbers that would index out of range refused, the result panels (only while a level plays),
// the level loop, the toasts and the data reset.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"

namespace engine {
class UIText;
}  // namespace engine
class Rank3DHelper;

namespace Zelta::Game::Component::Cheat {

class CheatActions {
public:
    static constexpr int32_t kMaxRankIndex = 12;
    static constexpr const char* kContext = "cheat_panel";
    static constexpr const char* kNoLevelMessage = "No level playing";
    // The developer canvas's own toast, used while the scene has no toast manager.
    static constexpr const char* kToastName = "DeveloperToast";
    // How long the developer toast stays up (unscaled, so a paused time scale does not hold it).
    static constexpr double kToastSeconds = 2.0;

    // False (nothing changed, a warning logged) for a negative level.
    static bool SetCurrentLevel(int32_t level);
    static void SetCrimeLevel(int32_t level);
    // At most 12; false for a negative rank. Every rank display re-applies.
    static bool SetRank(int32_t rank, const std::vector<engine::Ref<Rank3DHelper>>& helpers);
    // The Selected* key of `category` (0 characters, 1 dogs, 2 cars, 3 guns), then the inventory's
    // selection; false for an index outside the category's inventory row.
    static bool SelectItem(int32_t category, int32_t index);

    // The result panels act only while a level plays; otherwise the toast "No level playing".
    static bool ShowSuccess();
    static bool ShowFail();

    // Remembers the level order once, then makes it the one level type.
    static void LoopLevel(int32_t levelType, std::vector<int32_t>& hardLevelOrder);

    static void ShowTexts(const std::vector<engine::Ref<engine::UIText>>& texts, int32_t value);
    // Through the scene's toast manager, else on the developer toast line for kToastSeconds.
    static void Toast(const std::string& message);
    // Deletes every stored preference (again after the quit callbacks, which may save) and quits.
    static void ResetData();
};

}  // namespace Zelta::Game::Component::Cheat
