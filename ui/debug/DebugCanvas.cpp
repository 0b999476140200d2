/*
 * Drives a debug panel that shows play time and changes the player's stars and level. One routine
 * keeps refreshing the two time texts. The two add methods read a number from an input field,
 * apply it and reload the active scene; input that does not parse or a missing tracker ends them
 * before anything changes.
 */
#include "ui/debug/DebugCanvas.h"

#include <charconv>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/progress/LevelTrackerManager.h"
#include "ui/scene_loading/AddressableManager.h"
#include "ui/pages/ManagerFactory.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A missing field reads as empty text, which ParseWholeNumber then rejects.
std::string_view InputText(const engine::Ref<engine::InputField>& field) {
    const auto* input = field.Get();
    return input ? std::string_view(input->GetText()) : std::string_view();
}

}  // namespace

// Accepts an optional sign and digits with spaces or tabs around them: " +5 " gives 5 and "-3"
// gives -3. "12a", "3.5" and a number too large for int give nothing.
std::optional<int> DebugCanvas::ParseWholeNumber(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars would take the '-' of "+-3".
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at a character after the digits, so the end must be
    // checked too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void DebugCanvas::OnEnable() {
    analytic = Kestrelwood::Common::ManagerFactory::Get<InGameAnalyticsManager>();
    StartCoroutine(RefreshPlayTime());
}

engine::Routine DebugCanvas::RefreshPlayTime() {
    while (true) {
        // The wait comes first, ahead of the continue below, so a round without a manager still
        // pauses.
        co_await engine::Wait::Seconds(kRefreshPeriod);
        // Tried again each round, as the manager may appear after OnEnable.
        if (!analytic) analytic = Kestrelwood::Common::ManagerFactory::Get<InGameAnalyticsManager>();
        auto* manager = analytic.Get();
        // Without play statistics in the scene there is nothing to show yet.
        if (!manager) continue;
        manager->AddDailyActivityHourAsOfNow();
        if (auto* daily = DailyTime.Get()) daily->SetText(std::to_string(manager->GetDailyActivityHourInSecond()));
        if (auto* weekly = WeeklyTime.Get()) weekly->SetText(std::to_string(manager->GetWeeklyActivitySecond()));
    }
}

void DebugCanvas::Add5Star() {
    const auto stars = ParseWholeNumber(InputText(inputStar));
    if (!stars) {
        engine::Log::AppWarning("DebugCanvas: the star count is not a whole number");
        return;
    }
    auto* tracker = LevelTrackerManager::Instance();
    if (!tracker) {
        engine::Log::Warning("DebugCanvas: no LevelTrackerManager to add stars to");
        return;
    }
    tracker->AddPlayerStar(*stars);
    ReloadCurrentScene();
}

void DebugCanvas::Add1Level() {
    const auto levels = ParseWholeNumber(InputText(inputLevel));
    if (!levels) {
        engine::Log::AppWarning("DebugCanvas: the level count is not a whole number");
        return;
    }
    auto* tracker = LevelTrackerManager::Instance();
    if (!tracker) {
        engine::Log::Warning("DebugCanvas: no LevelTrackerManager to add levels to");
        return;
    }
    // Added in a wider type so the sum itself cannot overflow: 2147483640 plus 10 gives
    // 2147483650, which the check below turns away.
    const long long level = static_cast<long long>(tracker->GetPlayerLevel()) + *levels;
    // A sum past the int range would wrap into a nonsense level.
    if (level > std::numeric_limits<int>::max() || level < std::numeric_limits<int>::min()) {
        engine::Log::AppWarning("DebugCanvas: the level count is too large");
        return;
    }
    // The level goes straight into the stored preferences, not through the tracker, and is saved
    // before the scene reloads.
    engine::PlayerPrefs::SetEncryptedInt(LevelTrackerManager::kPlayerLevelKey, static_cast<int>(level));
    engine::PlayerPrefs::Save();
    ReloadCurrentScene();
}

void DebugCanvas::ReloadCurrentScene() {
    auto* scenes = engine::SceneManager::Current();
    auto* loader = AddressableManager::Instance();
    // The stars or level are already changed by now; only the reload is skipped.
    if (!scenes || !loader) return;
    loader->HopscapeLoadScene(scenes->ActiveSceneName());
}
