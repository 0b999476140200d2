#pragma once

#include <string>

#include "Scene.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

// An asynchronous scene load. Progress climbs from 0 to 0.9 over SceneManager::kAsyncLoadFrames frames;
// it then waits at 0.9 while activation is held back, and the scene switches at the end of the first
// frame after that in which activation is allowed (progress 1, done). A refused load (unknown scene) is
// done at once and Failed.
class SceneLoadOperation : public AsyncOperation {
public:
    SceneLoadOperation(std::string sceneName, LoadSceneMode mode) : sceneName_(std::move(sceneName)), mode_(mode) {}

    bool IsDone() const override { return done_; }
    float Progress() const override { return progress_; }
    bool Failed() const { return failed_; }
    const std::string& SceneName() const { return sceneName_; }
    LoadSceneMode Mode() const { return mode_; }

    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

private:
    friend class SceneManager;

    std::string sceneName_;
    LoadSceneMode mode_;
    int framesLoaded_ = 0;
    float progress_ = 0;
    bool allowSceneActivation_ = true;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace engine
