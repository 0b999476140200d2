/*
 * Applies the run-wide engine settings when its component wakes, then checks the back key each
 * frame and passes a press on to the listeners of a static event. Placement and the engine
 * callbacks meet in the static Instance handle, which OnEnable writes and PlaceOnce reads.
 * Start-up and key handling share one gate check.
 */
#include "ui/pages/GameInitializer.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "main_menu/ParentalLockSystem.h"
#include "platform/Platform.h"

namespace Kestrelwood::Common {

namespace {

// A missing gate counts as not showing, so the back key then goes through.
bool GateShowing() {
    const ParentalLockSystem* gate = ParentalLockSystem::Instance();
    return gate && gate->HoldsBackKey();
}

}  // namespace

GameInitializer* GameInitializer::PlaceOnce() {
    // OnEnable fills Instance, so a later call finds the live component and creates no second
    // object.
    if (GameInitializer* live = Instance.Get()) return live;
    engine::GameObject* object = engine::GameObject::Create("GameInitializer");
    return object ? object->AddComponent<GameInitializer>() : nullptr;
}

void GameInitializer::Awake() {
    // Asking for the gate makes it, so it exists from the first scene on.
    if (!GateShowing()) engine::Log::AppError("Parental Controller is In Active");
    if (!engine::PlayerPrefs::HasKey(kQuitKey)) engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 0);
    if (auto* application = engine::Application::Current()) {
        application->SetTargetFrameRate(kFrameRate);
        application->SetRunInBackground(true);
        application->SetSleepTimeout(engine::Application::kNeverSleep);
    }
}

void GameInitializer::OnEnable() {
    Instance = this;
    GetGameObject()->KeepAcrossLoads();
}

void GameInitializer::Update() {
    const auto* input = engine::Input::Current();
    // A press made while the gate holds the key ends here: it is neither logged nor kept for a
    // later frame.
    if (!input || !input->BackKeyDown() || GateShowing()) return;
    engine::Log::AppError(std::string("GameInitializer Escape + isPopUpEnable") + (isPopUpEnable ? "True" : "False"));
    if (!onAndroidBackClickedEvent.Empty()) onAndroidBackClickedEvent.Invoke();
}

void GameInitializer::Vibrate() {
    if (engine::PlayerPrefs::GetInt(kVibrationKey, 1) != 1) return;
    // Without a current world the call does nothing.
    if (auto* world = engine::World::Current())
        world->Service<platform::Platform>().Get<platform::Vibration>().Vibrate();
}

}  // namespace Kestrelwood::Common
