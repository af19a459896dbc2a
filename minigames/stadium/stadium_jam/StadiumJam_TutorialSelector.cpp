/*
 * Runs a two-step hint for one fan. Init places it at the fan and shows the first hand, TutorClick
 * takes the first press and switches to the second hand, and TutorClickEnd closes the hint and
 * records that it is done.
 */
#include "minigames/stadium/stadium_jam/StadiumJam_TutorialSelector.h"

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMeshPro.h"
#include "minigames/stadium/stadium_jam/CharMovements.h"
#include "minigames/stadium/stadium_jam/SelectiveManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamSubLevel.h"

namespace {
// An empty Ref is skipped, so a hint part that is not set does no harm.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void StadiumJam_TutorialSelector::Init(CharMovements* ch, StadiumJamSubLevel* level) {
    myCH = ch;
    subLevel = level;
    if (ch) transform().SetPosition(ch->GetPosition());
    // The flag is read from the sub-level, which keeps it across rebuilds. This path leaves the
    // object's own active state alone.
    if (level && level->tutorialComplete) {
        Show(hand1, false);
        Show(hand2, false);
        Show(speechBallon, false);
        return;
    }
    // A rebuild before the tutorial move starts the tutorial over: the press counts again.
    clickCount = 0;
    gameObject().SetActive(true);
    Show(hand1, true);
    Show(speechBallon, true);
    Show(hand2, false);
    if (engine::TextMeshPro* text = infoText.Get()) text->SetText(Localizator::Localize(kInfoTextId, ""));
}

void StadiumJam_TutorialSelector::TutorClick(CharMovements* ch) {
    // Check also turns away a null ch, so it can be used below without a test. Once clickCount is
    // 1, further presses do nothing here.
    if (!Check(ch) || clickCount != 0) return;
    if (SelectiveManager* selection = selectiveManager.Get()) selection->SelectChar(ch);
    if (engine::Renderer* body = ch->renderer.Get(); body && ch->selected) body->SetSharedMaterial(ch->selected);
    Show(hand1, false);
    Show(hand2, true);
    if (speechBallon) Show(speechBallon, false);
    ++clickCount;
}

void StadiumJam_TutorialSelector::TutorClickEnd() {
    Show(hand1, false);
    Show(hand2, false);
    tutorialComplete = true;
    // Marked in both places: HintName reads the flag here, Init the one on the sub-level.
    if (StadiumJamSubLevel* level = subLevel.Get()) level->tutorialComplete = true;
    gameObject().SetActive(false);
}

// Follows what is on screen: with a parent switched off it is empty, and the first hand takes
// precedence over the second.
const char* StadiumJam_TutorialSelector::HintName() const {
    if (tutorialComplete || !gameObject().activeInHierarchy()) return "";
    if (hand1 && hand1->activeSelf()) return "press the fan";
    if (hand2 && hand2->activeSelf()) return "tap its seat";
    return "";
}

