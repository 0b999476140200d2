#include "ui/utilities/VibrationHandler.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/Platform.h"
#include "platform/device/Vibration.h"
#include "ui/pages/GameInitializer.h"

namespace {

using Kestrelwood::Common::GameInitializer;

platform::Vibration& Device(engine::World& world) {
    return world.Service<platform::Platform>().Get<platform::Vibration>();
}

}  // namespace

void VibrationHandler::VibarateOnTurn() {
    if (!doVibrate) return;
    engine::Log::AppInfo("<color=yellow>VIBRATE ON TURN</color>");
    GameInitializer::Vibrate();
}

void VibrationHandler::TapVibrateCustom() {
    // The same setting and default as GameInitializer::Vibrate, for a vibration of our own length.
    if (engine::PlayerPrefs::GetInt(GameInitializer::kVibrationKey, 1) != 1) return;
    Device(GetWorld()).VibrateFor(inputTime);
}

void VibrationHandler::TapCancelVibrate() { Device(GetWorld()).Cancel(); }
