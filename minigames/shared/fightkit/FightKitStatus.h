#pragma once
// What the console says of a fight in progress: the tool in use, where on the screen the suspect is
// to hold or aim at (a point a press reaches his body at), the tool's own meter, and the knife hits
// taken of the five that lose.
#include <string>

class BatonManager;
class PepperGasManager;
class TazerManager;

class FightKitStatus {
public:
    // Empty while no tool is armed or has just fired; a lost fight reads "fight lost".
    static std::string Describe(const BatonManager* baton, const TazerManager* tazer, const PepperGasManager* pepper);
};
