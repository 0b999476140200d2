#pragma once

#include "activity_framework/state_machine/State.h"
#include "engine/core/Log.h"

namespace com::Merrowin::juicer {

// The ice's step of a juice.
class JIce : public Core::State {
public:
    void OnStateStart() override {
        State::OnStateStart();
        engine::Log::AppInfo("ice########");
    }
};

}  // namespace com::Merrowin::juicer
