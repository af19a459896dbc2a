#pragma once
// The rank page's opening and closing: the page over the main page, the narrator's line on the first
// opening, and the island tutorial asked for after the first closing.
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace Zelta::Utils {
class DelayTask;
}  // namespace Zelta::Utils

class RoadMapUIController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> questButton;  // the main page's quest button
    std::string captainData;                      // not read
    std::shared_ptr<Zelta::Utils::DelayTask> delayTask;

    void OnButtonOpen();
    void OnButtonClose();
    void OnDestroy() override;
};
