#pragma once
// A component that shows several localised texts and re-applies them all after a language change.
class ILocalizator {
public:
    virtual ~ILocalizator() = default;
    virtual void ReLocalize() = 0;
};
