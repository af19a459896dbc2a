#pragma once
// An editor record pairing a scene object with a text and a text id (as text). Carries no behaviour.
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

struct LocalizatorData {
    LocalizatorData() = default;
    LocalizatorData(engine::Ref<engine::GameObject> reference, std::string text, std::string textId)
        : referance(reference), data(std::move(text)), id(std::move(textId)) {}

    engine::Ref<engine::GameObject> referance;
    std::string data;
    std::string id;
};
