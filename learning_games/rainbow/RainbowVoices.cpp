/*
 * Asks for all spoken lines in one request and puts each clip that arrives into the manager's
 * matching slot. The clips are matched by position alone, so the order built in Urls and the
 * indices read in Start must change together.
 */
#include "learning_games/rainbow/RainbowVoices.h"

#include <optional>

#include "engine/core/Log.h"
#include "foundation/cache/FileManager.h"
#include "foundation/constants/AppSettings.h"
#include "learning_games/rainbow/RainbowData.h"
#include "learning_games/rainbow/RainbowManager.h"

// `contentBase` comes without a trailing slash, since one is added here.
std::vector<std::string> RainbowVoices::Urls(const std::string& contentBase) {
    std::vector<std::string> urls;
    const std::string folder = contentBase + "/" + kFolder;
    for (const RainbowData::Band& band : RainbowData::kBands) urls.push_back(folder + band.name + ".mp3");
    for (const char* word : {kColourWord, kMusicWord, kIntro}) urls.push_back(folder + word + ".mp3");
    return urls;
}

void RainbowVoices::Start() {
    if (!FileManager::HasInstance()) return;
    engine::Ref<RainbowVoices> self(this);
    FileManager::Instance()->GetAudio(
        [self](const std::optional<std::vector<FileManager::Clip>>& clips) {
            // The answer may come after this component or its manager is gone, so both are checked
            // before use.
            if (!self || !self->manager || !clips) return;
            RainbowManager& manager = *self->manager;
            const auto& got = *clips;
            const auto take = [&got](std::size_t i, std::shared_ptr<const engine::AudioClip>& into) {
                if (i < got.size() && got[i]) into = got[i];
            };
            for (std::size_t i = 0; i < manager.audioColor.size() && i < RainbowData::kBandCount; ++i)
                take(i, manager.audioColor[i]);
            take(RainbowData::kBandCount, manager.color);
            take(RainbowData::kBandCount + 1, manager.piano);
            take(RainbowData::kBandCount + 2, manager.activityAudio);
            manager.OnVoicesArrived();
        },
        this,
        [](EFailureReason, const std::string& error) {
            engine::Log::Warning("Rainbow voices are missing (" + error + "); the colours keep their chimes");
        },
        {}, true, Urls(AppSettings::ContentServer));
}
