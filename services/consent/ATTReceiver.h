#pragma once
// Receives the platform's tracking-authorisation status: the platform sends the text of the status
// to the object named "ATTReceiver", method "OnATTStatus". A status that is not a whole number from
// 0 to 3 is logged and dropped.
#include <string>

#include "engine/objects/Behaviour.h"

class ATTReceiver : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void OnATTStatus(const std::string& text);
};
