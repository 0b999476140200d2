#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

// The platform speech package's report of the speech-recognition authorisation.
class SpeechToText {
public:
    static constexpr const char* kGrantedKey = "Speech_Recognition_Permission_Granted";
    static inline engine::Event<const std::string&> onPermissionResult;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(onPermissionResult);

    // "Permission Granted" stores 1, "Permission Denied" 0, any other text nothing; the event follows.
    static void GetPermissionResults(const std::string& result);
};
