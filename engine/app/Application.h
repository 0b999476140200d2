#pragma once

// The running application as app code sees it: who it is (package id, version, data folder), quitting,
// pausing and the device switches.
//
// - Quit(code) only asks; the run loop ends the frame and quits normally (see RunLoop).
// - SetPaused(true/false) sends OnApplicationPause to every active component (the window's focus and
//   minimise drive it; headless runs never pause on their own).
// - Run in background, multi-touch and screen sleep are kept as set: the desktop has nothing to switch.
// - The target frame rate is the clock's.
// Does not: open windows, read input, or touch the file system.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class World;

// One per world (World::Service<Application>()).
class Application {
public:
    // Screen sleep timeouts, as phones name them.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    explicit Application(World& world) : world_(world) {}

    // The current world's application; nullptr without a world.
    static Application* Current();

    const std::string& PackageId() const { return packageId_; }
    void SetPackageId(std::string id) { packageId_ = std::move(id); }
    const std::string& Version() const { return version_; }
    void SetVersion(std::string version) { version_ = std::move(version); }
    // Where the app keeps its files (preferences, caches); empty until the start-up sets it.
    const std::filesystem::path& PersistentDataPath() const { return persistentDataPath_; }
    void SetPersistentDataPath(std::filesystem::path path) { persistentDataPath_ = std::move(path); }

    void Quit(int exitCode = 0);
    bool QuitRequested() const { return quitCode_.has_value(); }
    int QuitCode() const { return quitCode_.value_or(0); }

    void SetPaused(bool paused);
    bool IsPaused() const;

    bool RunInBackground() const { return runInBackground_; }
    void SetRunInBackground(bool run) { runInBackground_ = run; }
    bool MultiTouchEnabled() const { return multiTouchEnabled_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }
    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }
    int TargetFrameRate() const;
    void SetTargetFrameRate(int fps);

private:
    World& world_;
    std::string packageId_;
    std::string version_;
    std::filesystem::path persistentDataPath_;
    std::optional<int> quitCode_;
    bool runInBackground_ = false;
    bool multiTouchEnabled_ = true;
    int sleepTimeout_ = kSystemSetting;
};

}  // namespace engine
