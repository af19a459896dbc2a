#include "app/HostScenes.h"

#include "app/demo/PanelsDemo.h"
#include "app/demo/TimelineDemo.h"

namespace zelta::host {

void RegisterHostScenes() {
    demo::RegisterTimelineDemo();
    demo::RegisterPanelsDemo();
}

const char* BootSceneName() { return nullptr; }

}  // namespace zelta::host
