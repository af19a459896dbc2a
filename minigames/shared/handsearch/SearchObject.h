#pragma once
// A searchable spot of a frisk: the item hidden there, its outline while the hands are on it, and
// whether finding it means trouble.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Outline;
}

namespace HandSearch {

class SearchObject : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Outline>> itemOutline;
    std::string ItemName;
    bool isDangerous = false;
    int32_t ItemID = 0;

    // The item's localised name.
    std::string GetItemName() const;
    bool GetIsDangerous() const { return isDangerous; }

    void ActivateOutline();
    void DeActivateOutline();
    void ShowItem() { DeActivateOutline(); }
};

}  // namespace HandSearch
