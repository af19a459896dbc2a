#pragma once
// Scene operations as streams: each subscription starts its own operation and reports one unit value
// and completion, or one error. Disposing the subscription before the end silences it; the engine's
// operation itself runs on.
#include <string>

#include "core/loading/Observable.h"
#include "core/loading/Unit.h"

namespace Zelta::Utils {

class SceneUtils {
public:
    // Additive load; error "Failed to load scene NAME". Reports at the update stage of the frame the
    // engine finishes in.
    static Observable<Unit> LoadSceneAsync(std::string sceneName);
    // Error "Failed to unload scene NAME".
    static Observable<Unit> UnloadSceneAsync(std::string sceneName);
    // Every root object of the loaded scene active / inactive, in root order, reported at once;
    // error "Scene NAME is not loaded", and nothing changes.
    static Observable<Unit> ActivateSceneAsync(std::string sceneName);
    static Observable<Unit> DeactivateSceneAsync(std::string sceneName);

private:
    static void LoadSceneTask(std::string sceneName, Observer<Unit> observer);
    static void UnloadSceneTask(std::string sceneName, Observer<Unit> observer);
    static void ActivateSceneTask(std::string sceneName, Observer<Unit> observer);
    static void DeactivateSceneTask(std::string sceneName, Observer<Unit> observer);
};

}  // namespace Zelta::Utils
