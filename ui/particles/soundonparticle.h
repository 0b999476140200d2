#pragma once

#include "engine/core/Component.h"

// Sounds a particle object's audio source while the object is enabled. It follows the object alone, not
// the sound switch: the effect and its sound come and go together.
class soundonparticle : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
