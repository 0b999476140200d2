/*
 * Declares a component with a public key list and a coroutine that owns its copy of the key.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// A language picker that only logs.
class LocaleDropdown : public engine::Component {
public:
    std::vector<std::string> addressableKeys;

    engine::Routine LoadAllAssetsByKey(std::string k);

protected:
    void Start() override;
};
