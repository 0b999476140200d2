/*
 * Asks FileManager for one audio file per name when the scene starts and passes the result to
 * onArrived as a list that matches names entry by entry.
 */
#include "learning_games/shell/SpokenLines.h"

#include <optional>

#include "engine/core/Log.h"
#include "foundation/cache/FileManager.h"
#include "foundation/constants/AppSettings.h"

std::vector<std::string> SpokenLines::Urls(const std::string& contentBase, const std::string& folder,
                                           const std::vector<std::string>& names) {
    std::vector<std::string> urls;
    // Folder and name are joined without a slash, so a folder must end in one: "a/" and "one" give
    // a/one.mp3 under the root.
    for (const std::string& name : names) urls.push_back(contentBase + "/" + folder + name + ".mp3");
    return urls;
}

void SpokenLines::Start() {
    if (!FileManager::HasInstance() || names.empty()) return;
    engine::Ref<SpokenLines> self(this);
    const std::size_t count = names.size();
    FileManager::Instance()->GetAudio(
        [self, count](const std::optional<std::vector<FileManager::Clip>>& clips) {
            if (!self || !self->onArrived || !clips) return;
            // Sized by the names, not by the reply: three names and two clips leave the third
            // entry nullptr.
            std::vector<Clip> inOrder(count);
            for (std::size_t i = 0; i < count && i < clips->size(); ++i) inOrder[i] = (*clips)[i];
            self->onArrived(inOrder);
        },
        this,
        [folder = folder](EFailureReason, const std::string& error) {
            engine::Log::Warning("The spoken lines of " + folder + " are missing (" + error + "); stand-ins play");
        },
        {}, true, Urls(AppSettings::ContentServer, folder, names));
}
