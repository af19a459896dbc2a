/*
 * Switches which objects of an array are active. The overloads for objects and transforms share
 * OpenAt, with ObjectOf turning either kind of element into its object and refusing null.
 */
#include "core/tolvi/Helper.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Errors.h"

namespace TolviHelper {

namespace {
engine::GameObject& ObjectOf(engine::GameObject* go) {
    if (!go) throw engine::MissingReference("Helper.OpenOne: an element of the array is missing.");
    return *go;
}
engine::GameObject& ObjectOf(engine::Transform* t) {
    if (!t) throw engine::MissingReference("Helper.OpenOne: an element of the array is missing.");
    return t->gameObject();
}
template <class T>
void OpenAt(const std::vector<T*>& arr, int index) {
    // A null element throws when its turn comes, after the ones before it have been switched.
    for (size_t i = 0; i < arr.size(); ++i) ObjectOf(arr[i]).SetActive(static_cast<int>(i) == index);
}
}  // namespace

void Helper::OpenOne(const std::vector<engine::GameObject*>& arr, int index) { OpenAt(arr, index); }

void Helper::OpenOne(const std::vector<engine::Transform*>& arr, int index) { OpenAt(arr, index); }

void Helper::OpenArray(const std::vector<engine::Transform*>& arr, const std::vector<int>& indexes) {
    // No position equals -1, so this turns everything off. A bad position found below throws with
    // the earlier ones already active; a repeated one changes nothing more.
    OpenOne(arr, -1);
    for (int index : indexes) {
        if (index < 0 || static_cast<size_t>(index) >= arr.size())
            throw engine::IndexOutOfRange("Helper.OpenArray: position " + std::to_string(index) + " is outside the array.");
        ObjectOf(arr[static_cast<size_t>(index)]).SetActive(true);
    }
}

}  // namespace TolviHelper
