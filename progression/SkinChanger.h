#pragma once
// Dresses the officer models in the skin colour chosen at the first-run selection.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"

// One dressed model: its body and head and the colour materials for each skin colour.
struct SkinSetup {
    std::string name;
    std::string bodyMesh;
    std::string headMesh;
    std::vector<std::string> bodyColor;
    std::vector<std::string> headColor;
    // What ChangeSkins put on; empty until then.
    std::string bodyMaterial;
    std::string headMaterial;
};

class SkinChanger : public engine::Behaviour {
public:
    std::vector<SkinSetup> skins;

    void OnEnable() override { ChangeSkins(); }
    // Every model takes the materials of SelectedCharacterColor; a colour with no material logs and
    // leaves that model as it was.
    void ChangeSkins();
};

// A hat marker on the officer models; it has no behaviour.
class SapkaControl : public engine::Behaviour {};
