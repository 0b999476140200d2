/*
 * Passes pause and frame-rate calls straight to the world and its clock, which hold that state,
 * while a quit request is only noted here for the run loop to read after a step.
 */
#include "Application.h"

#include "engine/core/World.h"

namespace engine {

Application* Application::Current() {
    World* world = World::Current();
    return world ? &world->Service<Application>() : nullptr;
}

void Application::Quit(int exitCode) {
    // The first request decides the exit code.
    if (!quitCode_) quitCode_ = exitCode;
}

void Application::SetPaused(bool paused) { world_.SetPaused(paused); }

bool Application::IsPaused() const { return world_.Paused(); }

int Application::TargetFrameRate() const { return world_.GetClock().TargetFrameRate(); }

void Application::SetTargetFrameRate(int fps) { world_.GetClock().SetTargetFrameRate(fps); }

}  // namespace engine
