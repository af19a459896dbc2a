#include "flow/scenes/MainPageContent.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UIBuilder.h"
#include "flow/MainPageManager.h"
#include "flow/UFOItem.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;

// The fly-ins of level rewards; hidden until the page flies them.
void AddRewardFlyIns(GameObject& page, MainPageManager& mainPage) {
    struct FlyIn {
        const char* name;
        engine::Ref<UFOItem>& item;
    };
    for (const FlyIn& flyIn : {FlyIn{"GoldUFO", mainPage.goldUFO}, FlyIn{"XPUFO", mainPage.xpUFO},
                               FlyIn{"DiamondUFO", mainPage.diamondUFO}}) {
        GameObject& go = UIBuilder::CreateElement(page, flyIn.name, {200, 100});
        flyIn.item = go.AddComponent<UFOItem>();
        go.SetActive(false);
    }
}

}  // namespace

void BuildMainPage(GameObject& page, MainPageManager& mainPage) { AddRewardFlyIns(page, mainPage); }

}  // namespace MainSceneNew
