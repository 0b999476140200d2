#include "services/store_update/RemoteContentChecker.h"

#include <charconv>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/cache/FileManager.h"
#include "services/NewRemoteServices.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void RemoteContentChecker::Start() {
    // A later scene's copy is on its way out (the base removes it); the kept one stays the instance.
    if (RemoteContentChecker* kept = instance.Get(); kept && kept != this) return;
    instance = this;
    engine::Object::DontDestroyOnLoad(GetGameObject());
    DownloadAndLoadContent();
}

std::optional<RemoteContentChecker::Notice> RemoteContentChecker::ReadNotice(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (parts.size() < 3) return std::nullopt;
    const std::string_view first = Trimmed(parts[0]);
    Notice notice;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), notice.index);
    if (first.empty() || error != std::errc() || end != first.data() + first.size()) return std::nullopt;
    notice.picture = std::string(parts[1]);
    notice.time = std::string(parts[2]);
    return notice;
}

void RemoteContentChecker::DownloadAndLoadContent() {
    const std::string& data = NewRemoteServices::NEW_CONTENT_DATA;
    if (data.empty()) return;
    const auto notice = ReadNotice(data);
    if (!notice) {
        engine::Log::Warning("New-content notice is unreadable; no content announced");
        return;
    }
    const int r = notice->index;
    contentTime = notice->time;
    RemoteActivityIndx_Content = r;
    const int s = engine::PlayerPrefs::GetInt(kActivityIndexKey, 0);
    ActivityIndex_Content = s;
    engine::Log::AppError(std::to_string(r));
    engine::Log::AppError(notice->picture);
    engine::Log::AppError(notice->time);
    // Announced again, never seen, or far from the last seen one: new. A neighbour of the last seen
    // index keeps what the flag was.
    // Wide arithmetic: remote and stored values at the ends of the int range must not overflow.
    const long long wideR = r, wideS = s;
    if (wideR == wideS || wideS == 0 || wideR < wideS - 1 || wideR > wideS + 1) RemoteContentActive = true;
}

void RemoteContentChecker::OpenContentUi() {
    const std::string& data = NewRemoteServices::NEW_CONTENT_DATA;
    engine::Log::AppError(data);
    if (data.empty()) return;
    const auto notice = ReadNotice(data);
    if (!notice) {
        engine::Log::Warning("New-content notice is unreadable; no picture fetched");
        return;
    }
    const int r = notice->index;
    RemoteActivityIndx_Content = r;
    ActivityIndex_Content = engine::PlayerPrefs::GetInt(kActivityIndexKey, 0);
    FileManager::RemoveFile(notice->picture);
    FileManager* files = FileManager::Instance();
    if (!files) return;
    engine::Ref<RemoteContentChecker> self(this);
    files->GetImage([seen = r == std::numeric_limits<int>::max() ? r : r + 1](
                        const auto&) { engine::PlayerPrefs::SetInt(kActivityIndexKey, seen); },
                    this,
                    [self](EFailureReason reason, const std::string& text) {
                        if (self) self->OnFailed(reason, text);
                    },
                    nullptr, true, {notice->picture});
}

void RemoteContentChecker::OnFailed(EFailureReason /*reason*/, const std::string& /*text*/) {}
