/*
 * Gathers the scene registrations in one place and names the scenes that need special treatment.
 * RegisterHostScenes calls each scene's own registration, and the other two functions return the
 * scenes' own name constants, so a renamed scene is followed here without an edit.
 */
#include "app/HostScenes.h"

#include "app/demo/PanelsDemo.h"
#include "app/demo/TimelineDemo.h"
#include "flow/scenes/LoadingSceneContent.h"
#include "flow/scenes/MainSceneNew.h"
#include "liveops/IslandScene.h"
#include "minigames/checkpoint/airport/AirportScene.h"
#include "minigames/chase/moto/MotoScene.h"
#include "minigames/chase/rescue/RescueScene.h"
#include "minigames/chase/rescue/RescueTutorialScene.h"
#include "minigames/chase/tank/TankScene.h"
#include "minigames/chase/rush/RushScene.h"
#include "minigames/chase/helicopter/HelicopterScene.h"
#include "minigames/chase/bus_escape/BusEscapeScene.h"
#include "minigames/checkpoint/border/BorderScene.h"
#include "minigames/stadium/field_runner/FieldRunnerScene.h"
#include "minigames/stadium/bomb_defuse/BombDefuseScene.h"
#include "minigames/stadium/stadium_jam/StadiumJamScene.h"
#include "minigames/stadium/tribune/TribuneScene.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantScene.h"
#include "minigames/checkpoint/passport/PassportScene.h"
#include "minigames/checkpoint/xraybody/XrayBodyScene.h"
#include "minigames/checkpoint/xraybaggage/XrayBaggageScene.h"
#include "minigames/stadium/fence/FenceScene.h"
#include "minigames/traffic/carcops/CarCopsScene.h"
#include "minigames/traffic/carplate/CarPlateScene.h"
#include "minigames/traffic/pullover/PullOverScene.h"
#include "minigames/traffic/carticket/StreetCarScene.h"
#include "minigames/traffic/streetcop/StreetPeopleScene.h"

namespace zelta::host {

// A new scene needs its header above and a call here. If it is not a level, it also belongs in
// NonLevelSceneNames.
void RegisterHostScenes() {
    LoadingSceneContent::Register();
    MainSceneNew::Register();
    IslandScene::Register();
    Levels::PullOver::PullOverScene::Register();
    StreetPeopleScene::Register();
    StreetCarScene::Register();
    CarPlateCheck::CarPlateScene::Register();
    CarCops::CarCopsScene::Register();
    AirPort::AirportScene::Register();
    Border::BorderScene::Register();
    CatchImmigrantScene::Register();
    EPassportLevel::PassportScene::Register();
    XrayBody::XrayBodyScene::Register();
    XrayBaggage::XrayBaggageScene::Register();
    TankScene::Register();
    RushScene::Register();
    HelicopterScene::Register();
    BusEscapeScene::Register();
    StadiumJamScene::Register();
    BombDefuseLevel::RegisterScene();
    RescueScene::Register();
    RescueTutorialScene::Register();
    FieldRunnerScene::Register();
    TribuneScene::Register();
    MotoScene::Register();
    FenceLevel::FenceScene::Register();
    demo::RegisterTimelineDemo();
    demo::RegisterPanelsDemo();
}

// Uses the same constant as the first entry of NonLevelSceneNames, so the boot scene stays out of
// the levels.
const char* BootSceneName() { return LoadingSceneContent::kSceneName; }

// A registered scene left out of this list is taken for a level. The developer command play hands
// the list to DeveloperPlay::Start along with the requested name, so a new menu or demo scene must
// be added by hand.
std::vector<std::string> NonLevelSceneNames() {
    return {LoadingSceneContent::kSceneName, MainSceneNew::kSceneName, IslandScene::kSceneName, demo::kTimelineScene,
            demo::kPanelsScene};
}

}  // namespace zelta::host
