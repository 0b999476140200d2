/*
 * Runs the library row: it reads the catalogue, sorts it by upload date and turns its stories into
 * tiles. Awake fills StoryCollection before the base class enables the controller, because
 * OnEnable builds the tiles from it. Back presses arrive while the controller is enabled and go to
 * an open reader first, otherwise to the main menu. A loaded story passes through DisplayStory to
 * the reader's callback.
 */
#include "media/stories/StoryManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/cache/FileManager.h"
#include "foundation/catalogues/StoryCollection.h"
#include "foundation/state/LocalDataManager.h"
#include "media/stories/StoryUIElement.h"
#include "services/ads/BRMAdsHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

using Assets::BRMAds::BRMAdsHandler;
using Brelmor::Analytics::AnalyticsManager;

// The whole text has to be a number: "1700" gives 1700, while "", "17a", " 17" and a value too big
// for long long give no date.
std::optional<long long> UnixSeconds(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<GameData::StoryData> StoryManager::InDisplayOrder(std::vector<GameData::StoryData> stories) {
    // Two undated stories compare as equal, so the stable sort leaves them as they were: dates
    // 300, none, 100 come out as 100, 300, none.
    std::stable_sort(stories.begin(), stories.end(), [](const auto& a, const auto& b) {
        const auto x = UnixSeconds(a.UploadDate), y = UnixSeconds(b.UploadDate);
        if (x && y) return *x < *y;
        return x.has_value() && !y.has_value();
    });
    return stories;
}

std::string StoryManager::AnalyticsName(const std::string& name) {
    std::string out = name;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // the bytes of non-ASCII UTF-8 letters can be.
    for (char& c : out) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void StoryManager::Awake() {
    if (auto* ads = BRMAdsHandler::Instance()) ads->ShowBanner(0, 0);
    if (auto* data = LocalDataManager::Instance()) {
        if (auto catalogue = data->GetConfig<GameData::StoryCollection>(EConfigFileName::Stories))
            StoryCollection = InDisplayOrder(std::move(catalogue->Stories));
    }
    if (StoryCollection.empty()) engine::Log::Warning("Story: the story catalogue has no stories");
    // Last: moving under the singletons' container enables the controller, which fills the row.
    GenericSingleton<StoryManager>::Awake();
}

void StoryManager::OnEnable() {
    AnalyticsManager::LogEvent("main_category", "selected", "story");
    PopulateMenu();
    HardwareInputManager::OnBack.Add(this, &StoryManager::OnBackButtonClicked);
}

void StoryManager::OnDisable() {
    // Pairs with the Add in OnEnable, so a disabled controller gets no back presses.
    HardwareInputManager::OnBack.Remove(this, &StoryManager::OnBackButtonClicked);
    if (auto* files = FileManager::Instance()) files->RemoveReference(this);
}

void StoryManager::PopulateMenu() {
    // The old tiles go first, so filling the row again does not double it.
    for (auto& tile : tiles_)
        if (tile) engine::Object::Destroy(tile->GetGameObject());
    tiles_.clear();
    if (!panel || !tileBuilder) return;
    for (std::size_t i = 0; i < StoryCollection.size(); ++i) {
        StoryUIElement* tile = tileBuilder(panel.Get(), i);
        // A tile that was not built leaves no gap in tiles_, so an index there need not match the
        // one in StoryCollection.
        if (!tile) continue;
        tile->manager = this;
        tile->Init(StoryCollection[i]);
        tiles_.emplace_back(tile);
    }
    if (auto* loader = UISceneLoader::Instance()) {
        loader->Safestop();
        loader->DelayStopLoader();
    }
}

void StoryManager::OnBackButtonClicked() {
    // An unset readerOpen counts as a closed reader, and back then leaves the scene.
    if (readerOpen && readerOpen()) {
        if (closeReader) closeReader();
        return;
    }
    MainMenu();
}

void StoryManager::MainMenu() {
    if (auto* ads = BRMAdsHandler::Instance()) ads->HideBanner();
    if (auto* loader = UISceneLoader::Instance()) loader->InterruptToMain();
}

void StoryManager::DisplayStory(const GameData::StoryData& story, const Textures& textures, Clip clip) {
    currStory = story;
    AnalyticsManager::LogEvent("story", "selected", AnalyticsName(story.StoryName.value_or("")));
    if (onStoryReady) onStoryReady(story, textures, std::move(clip));
}
