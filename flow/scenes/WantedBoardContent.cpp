#include "flow/scenes/WantedBoardContent.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/UFOItem.h"
#include "flow/scenes/FlyInWidget.h"
#include "core/scenekit/SceneWidgets.h"
#include "progression/WantedBoardTable.h"
#include "progression/WantedPosterSystem.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Widgets::AddButton;
using Widgets::AddImage;
using Widgets::AddText;

constexpr int32_t kBoardTitleId = 2403;
constexpr int32_t kColumns = 3;

// One poster, laid out as the board reads it by child index: 0 the backgrounds and the title
// caption, 1 the picture (in a frame) and the name, 2 the reward caption and amount, 3 the captured
// mark (its caption at child 0's child 0) with the claim button at child 1 (its label at child 0's
// child 0). Without a claim action the poster has no claim button (the capture popup).
GameObject& AddPoster(GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at,
                      std::function<void()> onClaim) {
    GameObject& slot = UIBuilder::CreateElement(parent, name, size, at);
    const float w = size.x;
    const float h = size.y;
    GameObject& backs = UIBuilder::CreateStretched(slot, "Backs");
    AddImage(backs, "WantedBack", "poster_wanted", size, {0, 0});
    AddImage(backs, "CapturedBack", "poster_captured", size, {0, 0}).gameObject().SetActive(false);
    AddText(backs, "Title", {w, h * 0.15f}, {0, h * 0.4f});

    GameObject& person = UIBuilder::CreateStretched(slot, "Person");
    GameObject& frame = AddImage(person, "Frame", "poster_frame", {w * 0.7f, h * 0.45f}, {0, h * 0.1f}).gameObject();
    AddImage(frame, "Picture", "", {w * 0.65f, h * 0.4f}, {0, 0});
    AddText(person, "Name", {w, h * 0.12f}, {0, -h * 0.2f});

    GameObject& reward = UIBuilder::CreateStretched(slot, "Reward");
    AddText(reward, "Caption", {w * 0.5f, h * 0.12f}, {-w * 0.2f, -h * 0.36f});
    AddText(reward, "Amount", {w * 0.4f, h * 0.12f}, {w * 0.25f, -h * 0.36f});

    GameObject& captured = UIBuilder::CreateStretched(slot, "Captured");
    GameObject& stamp = AddImage(captured, "Stamp", "poster_stamp", {w * 0.8f, h * 0.2f}, {0, h * 0.1f}).gameObject();
    AddText(stamp, "Caption", {w * 0.8f, h * 0.2f}, {0, 0});
    if (onClaim) {
        GameObject& claim = UIBuilder::CreateElement(captured, "ClaimButton", {w * 0.8f, h * 0.14f}, {0, -h * 0.36f});
        claim.AddComponent<engine::Image>().sprite = "button";
        GameObject& content = UIBuilder::CreateStretched(claim, "Content");
        UIBuilder::CreateStretched(content, "Label").AddComponent<engine::UIText>().raycastTarget = false;
        claim.AddComponent<engine::Button>().onClick.AddPersistentListener(std::move(onClaim));
    }
    captured.SetActive(false);
    return slot;
}

}  // namespace

void BuildWantedBoard(engine::Scene& scene, GameObject& page, MainPageManager& mainPage, GameManager& game) {
    // A canvas of its own above the main one: the capture popup shows over a running level's screens.
    GameObject& root = UIBuilder::CreateCanvas("WantedCanvas", 30, &scene).gameObject();
    auto& board = root.AddComponent<WantedPosterSystem>();
    const WantedBoardTable table = WantedBoardTable::Load();
    board.wantedPeoples = table.wantedPeoples;
    board.wantedLocalizedID = table.wantedLocalizedID;
    board.rewardLocalizedID = table.rewardLocalizedID;
    game.wantedPosterSystem = board;
    engine::Ref<WantedPosterSystem> self(board);

    GameObject& panel = UIBuilder::CreateStretched(root, "WantedBoard");
    panel.AddComponent<engine::Image>().sprite = "wanted_board_back";
    Widgets::ShowTextId(AddText(panel, "Title", {800, 100}, {0, 860}), kBoardTitleId, "WANTED");
    AddButton(panel, "CloseButton", {120, 120}, {440, 760}).onClick.AddPersistentListener([self] {
        if (self) self->Button_ClosePanel();
    });
    GameObject& grid = UIBuilder::CreateElement(panel, "Posters", {1000, 1500}, {0, -40});
    for (int32_t j = 0; j < WantedPosterSystem::kPersonCount; ++j) {
        const engine::Vector2 at{-330.0f + 330.0f * (j % kColumns), 500.0f - 500.0f * (j / kColumns)};
        GameObject& slot = AddPoster(grid, "Poster" + std::to_string(j), {310, 480}, at, [self, j] {
            if (self) self->OnClaimObject(j);
        });
        board.itemHolders.push_back(slot);
    }
    panel.SetActive(false);
    board.holderPanel = panel;

    // The claimed gold flies from the board to the main page's gold counter: on this canvas, above
    // the board, since the page's own fly-ins lie under it.
    UFOItem& gold = AddFlyInItem(root, "WantedGoldUFO", "icon_gold", [] {
        if (auto* main = MainPageManager::instance()) main->RefreshGold();
    });
    if (GameObject* counter = page.Find("TopBar/GoldCounter")) {
        if (GameObject* particle = counter->Find("Particle")) gold.endPointParticle = *particle;
        if (GameObject* icon = counter->Find("Icon")) {
            gold.endPointScaleObj = icon->transform();
            if (auto* animator = icon->GetComponent<engine::Animator>()) gold.hedefAnimator = *animator;
        }
    } else {
        engine::Debug::LogError("BuildWantedBoard: the main page has no TopBar/GoldCounter.");
    }
    board.goldUfo = gold;

    // The capture popup.
    GameObject& popup = UIBuilder::CreateStretched(root, "CapturePopup");
    popup.AddComponent<engine::Image>().sprite = "popup_dim";
    GameObject& poster = AddPoster(popup, "Poster", {620, 960}, {0, 60}, nullptr);
    board.popupItem = WantedUIElems::FromSlot(poster);
    // The popup shows the person as captured.
    board.popupItem.SetCaptured(true);
    engine::Ref<GameObject> popupRef(popup);
    AddButton(popup, "CloseButton", {120, 120}, {290, 520}).onClick.AddPersistentListener([popupRef] {
        if (popupRef) popupRef->SetActive(false);
    });
    popup.SetActive(false);
    board.popupPanel = popup;

    // The main page's crime-board button opens the board; the game manager shows it from its level on.
    GameObject* button = page.Find("CrimeBoardButton");
    if (!button) {
        engine::Debug::LogError("BuildWantedBoard: the main page has no CrimeBoardButton.");
        return;
    }
    if (auto* b = button->GetComponent<engine::Button>())
        b->onClick.AddPersistentListener([self] {
            if (self) self->Button_OpenPanel();
        });
    // A badge with a "!" on the button's corner.
    GameObject& mark = AddImage(*button, "ExclamationMark", "exclamation_badge", {50, 50}, {55, 55}).gameObject();
    AddText(mark, "Text", {50, 50}, {0, 0}).SetText("!");
    mark.SetActive(false);
    board.exclamationMark = mark;
    game.wantedPosterButton = *button;
    // Its visibility follows the level alone, not the other home buttons' fly-in pause.
    auto& others = mainPage.openAfterPlayButton;
    others.erase(std::remove_if(others.begin(), others.end(), [button](const auto& o) { return o.Get() == button; }),
                 others.end());
}

}  // namespace MainSceneNew
