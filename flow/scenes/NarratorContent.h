#pragma once
// The narrator's canvas, the tutorial overlay and the main page's tutorial table. The tutorials'
// buttons belong to the main page and the tab bar: they are looked up by name once the rest of the
// scene is built.
#include "flow/narrator/TutorialTypes.h"

namespace engine {
class Scene;
}  // namespace engine
class CaptainController;
class MainPageTutorials;
class TutorialFocuser;

namespace MainSceneNew {

// Everything below, in the scene. Call it last in the scene's build.
void BuildNarratorAndTutorials(engine::Scene& scene);

// The narrator on a canvas above the main page and the level scenes.
CaptainController& BuildNarrator(engine::Scene& scene);
// The overlay on its own canvas, just below the narrator's so a line beside a tutorial reads clearly.
TutorialFocuser& BuildTutorialOverlay(engine::Scene& scene);
// The table, one tutorial for every TutorialTypes value, its buttons wired from the scene.
MainPageTutorials& BuildMainPageTutorials(engine::Scene& scene, TutorialFocuser& focuser);
// Looks up every tutorial's button by its full path from a root of the scene (hidden ones too). A
// missing one is logged; its tutorial then ends at once when it is asked for.
void WireTutorialButtons(MainPageTutorials& tutorials, engine::Scene& scene);
// The full path ("Canvas/HomeLayout/MainPage/PlayButton") of the button a tutorial focuses.
const char* TutorialButtonPath(TutorialTypes type);

}  // namespace MainSceneNew
