#include "flow/scenes/InventoryContent.h"

#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/scenes/InventoryContentParts.h"
#include "flow/scenes/InventoryPageView.h"
#include "progression/InventoryDataManager.h"
#include "progression/InventoryManager.h"
#include "progression/InventoryTabManager.h"
#include "progression/SkinChanger.h"
#include "progression/UpgradeManager.h"

namespace MainSceneNew {

using engine::GameObject;
using namespace Widgets;
using namespace InventoryParts;

namespace {

// A root object of the managers' scene by name; made there when missing.
GameObject& SceneRoot(GameObject& managers, const std::string& name) {
    if (engine::Scene* scene = managers.scene())
        for (GameObject* root : scene->GetRootGameObjects())
            if (root->name == name) return *root;
    return managers.scene() ? managers.scene()->CreateGameObject(name) : managers.CreateChild(name);
}

}  // namespace

InventoryManager& BuildInventory(GameObject& managers, GameObject& page, GameManager& game) {
    auto* data = managers.GetComponent<InventoryDataManager>();
    if (!data) data = &managers.AddComponent<InventoryDataManager>();
    const InventoryTables tables = InventoryTables::Load();
    data->weaponData = WeaponTable(tables.weapons);
    data->pistolSprt.assign(3, {});
    data->semigunSprt.assign(3, {});
    data->akmSprt.assign(3, {});
    data->shotgunSprt.assign(3, {});
    data->gun3DSelectedOutlines.assign(12, false);
    for (const InventoryTables::Position& at : tables.gunCamPositions)
        data->gunCamPositions.push_back(engine::Vector3(at.x, at.y, at.z));
    data->yDifference = 0.25f;

    auto& inventory = managers.AddComponent<InventoryManager>();
    inventory.inventoryDataManager = *data;
    inventory.camDefaultPos = engine::Vector3(0.0f, 2.0f, -6.0f);
    // The menu camera and the station scene of the main scene; made here when a scene has none.
    GameObject& camera = SceneRoot(managers, "MainCamera");
    camera.transform().SetPosition(inventory.camDefaultPos);
    inventory.camTra = camera.transform();
    GameObject& station = SceneRoot(managers, "PoliceStation");
    inventory.policeStation = station.transform();
    // The showcase stands that float up when the page opens again.
    for (const char* stand : {"OfficerStand", "DogStand", "CarStand", "GunRack"}) {
        GameObject& object = station.CreateChild(stand);
        data->objsToLevitate.emplace_back(object.transform());
        data->objToYs.push_back(0.0f);
    }

    std::vector<InventoryPageView::TabView> tabViews = BuildTabBar(managers, page, inventory, game);
    BuildTabPages(page, tables, inventory, game);

    engine::Ref<InventoryManager> screen(inventory);
    auto& view = page.AddComponent<InventoryPageView>();
    view.screen = inventory;
    view.tabViews = std::move(tabViews);
    view.preview = AddText(page, "PreviewName", {900, 60}, {0, 400});
    auto& purchase = AddButton(page, "PurchaseButton", {420, 110}, {0, -560});
    purchase.onClick.AddPersistentListener([screen] {
        if (screen) screen->OnPurchaseBtnClick();
    });
    view.purchase = purchase.gameObject();
    view.purchaseLabel = LabelOf(purchase);
    purchase.gameObject().SetActive(false);

    BuildVideoSkinOffer(managers, page, tables, *inventory.tabManager.Get());

    // The upgrade shop ships switched off: nothing in the menu opens it yet.
    GameObject& shopObject = managers.CreateChild("UpgradeShop");
    shopObject.SetActive(false);
    auto& shop = shopObject.AddComponent<UpgradeManager>();
    shop.upgradeItems = UpgradeItems(tables.upgrades);

    // Premium items: three per tab, at 3t, 3t+1 and 3t+2.
    game.vipPremiumSkinItems = {3, 6, 8, 1, 3, 6, 3, 7, 11, 4, 8, 10};
    // The main page's officer takes the skin colour of the first-run selection (0 light, 1 dark).
    auto& skins = managers.AddComponent<SkinChanger>();
    skins.skins.push_back({"MainPageOfficer", "officer_body", "officer_head", {"officer_body_light", "officer_body_dark"},
                           {"officer_head_light", "officer_head_dark"}, "", ""});
    game.changeableSkins.emplace_back(skins);
    return inventory;
}

}  // namespace MainSceneNew
