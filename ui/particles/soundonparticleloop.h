#pragma once

#include "engine/core/Component.h"

// As soundonparticle, with the source looping for as long as the object stays enabled.
class soundonparticleloop : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
