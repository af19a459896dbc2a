#pragma once
// A link button on a popup: opens its configured address.
#include <string>

#include "engine/objects/Behaviour.h"

class LinkOpener : public engine::Behaviour {
public:
    std::string url;  // editor-set

    void OpenURLEvent();
};
