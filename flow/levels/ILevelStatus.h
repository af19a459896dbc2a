#pragma once
// A level that can say in one line what a player needs to know about it right now (the console
// prints it under the screen). Optional beside ILevel.
#include <string>

class ILevelStatus {
public:
    virtual ~ILevelStatus() = default;
    virtual std::string LevelStatusLine() const = 0;
};
