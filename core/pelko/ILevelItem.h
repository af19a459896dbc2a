#pragma once
// A part of a mini-game's level that its root starts and resets, in the root's editor order.
namespace PelkoInterfaces {

class ILevelItem {
public:
    virtual ~ILevelItem() = default;
    virtual void OnLevelInit() = 0;
    virtual void OnLevelReset() = 0;
};

}  // namespace PelkoInterfaces
