#pragma once

#include <string>

#include "engine/core/Component.h"

// The start-up component of the "Splash" scene. For now only the package id other parts compare with the
// edition ids.
class TheAllMotherOfInit : public engine::Component {
public:
    static inline std::string PackageName;
};
