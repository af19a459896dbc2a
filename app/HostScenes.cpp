#include "app/HostScenes.h"

#include "app/demo/PanelsDemo.h"
#include "app/demo/TimelineDemo.h"
#include "flow/scenes/MainSceneNew.h"

namespace zelta::host {

void RegisterHostScenes() {
    MainSceneNew::Register();
    demo::RegisterTimelineDemo();
    demo::RegisterPanelsDemo();
}

const char* BootSceneName() { return nullptr; }

}  // namespace zelta::host
