#pragma once

#include <string_view>

#include "ui/pages/GameInitializer.h"

// The ads' trace lines go through GameInitializer's ad logger under its ad tag ("AdsTag" while no
// GameInitializer lives), so they can be picked out of the app's log.
class AdsLog {
public:
    static void Info(std::string_view message) {
        using Kestrelwood::Common::GameInitializer;
        if (auto* init = GameInitializer::Instance.Get())
            init->Adlogger.Log(init->ADSTAG, message);
        else
            Kestrelwood::Common::TaggedLogger().Log(kTag, message);
    }
    static void Error(std::string_view message) {
        using Kestrelwood::Common::GameInitializer;
        if (auto* init = GameInitializer::Instance.Get())
            init->Adlogger.LogError(init->ADSTAG, message);
        else
            Kestrelwood::Common::TaggedLogger().LogError(kTag, message);
    }

private:
    static constexpr const char* kTag = "AdsTag";
};
