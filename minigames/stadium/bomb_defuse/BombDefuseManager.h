#pragma once
// The bomb's keypad: armed with a four-digit code, it defuses the bomb on the right code and lets
// it go off at the fourth wrong one.
#include <array>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/TextMeshPro.h"

namespace BombDefuseLevel {

class RopeGameManager;

class BombDefuseManager : public engine::Behaviour {
public:
    engine::Ref<engine::TextMeshPro> bgText;
    engine::Ref<engine::TextMeshPro> frontText;
    engine::Ref<engine::TextMeshPro> passwordText;
    engine::Ref<RopeGameManager> ropeGameManager;  // its level's camera casts the key rays
    std::vector<std::string> passwords;
    std::array<std::string, 4> enteredPassword{"*", "*", "*", "*"};
    std::array<std::string, 4> currentPassword;
    int currentCounter = 0;
    bool defuseStart = false;
    int wrongCount = 0;
    bool lockInput = false;  // set and cleared, never consulted: keys act whenever the stage allows

    void SetBombDefuse();
    void Resetting() { SetBombDefuse(); }
    void ResetAfterWrong();
    void KeyPressed(int id);
    void CheckPasswordCorrect();
    void UpdateFront();
    void Update() override;

private:
    void SetFrontColor(engine::Color color);
};

}  // namespace BombDefuseLevel
