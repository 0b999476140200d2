/*
 * Drives one library tile through three states: to download, downloading and downloaded.
 * ToggleStoryStatus works out the state from the files on disk, and PerformOnClickButton turns a
 * tap into a download or an opening accordingly. A download runs pictures and narration side by
 * side and ends in OnHalfDone or OnFailure, both of which release the manager's blockDownloads and
 * settle the tile again. Opening loads the pictures first, then the narration, and hands both to
 * the manager. Callbacks carry the attempt number they were started with, and one that no longer
 * matches attempt_ is ignored.
 */
#include "media/stories/StoryUIElement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/cache/FileManager.h"
#include "foundation/images/UIRemoteImage.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/progress/PerformanceManager.h"
#include "foundation/reachability/BRInternet.h"
#include "media/stories/StoryManager.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/BackgroundMusicManager.h"
#include "ui/dialogs/UIToastNotification.h"
#include "ui/particles/ParticleController.h"

namespace {

using Assets::BRMAds::BRMAdsHandler;

void PlaySound(StoryManager* manager, const std::string& tag) {
    if (manager && manager->audioController) manager->audioController->PlayAudioByTag(tag);
}

std::vector<std::string> StoryFiles(const GameData::StoryData& story) {
    auto files = StoryUIElement::GetStoryImages(story);
    files.push_back(story.VoiceOverUrl.value_or(""));
    return files;
}

}  // namespace

float StoryUIElement::RingFill(float audio, float pages) { return std::clamp((audio + pages) / 200.0f, 0.0f, 1.0f); }

// The order is a contract: background, cover, then one picture per page, as
// StoryUI::DisplayStoryPage reads them by index. A missing address becomes an empty string and is
// not left out, which keeps later pages at their index.
std::vector<std::string> StoryUIElement::GetStoryImages(const GameData::StoryData& story) {
    std::vector<std::string> urls{story.PageBackgroundUrl.value_or(""), story.BookCoverUrl.value_or("")};
    for (const auto& page : story.PageList) urls.push_back(page.ImageUrl.value_or(""));
    return urls;
}

bool StoryUIElement::IsDownloaded(const GameData::StoryData& story) {
    return FileManager::IsFileDownloaded(GetStoryImages(story)) &&
           FileManager::IsFileDownloaded(story.VoiceOverUrl.value_or(""));
}

// Lists the files a failed download may delete: the story's own, less those cached before it began
// and those used by another story that is complete on disk. If two stories share a background and
// the other is downloaded, the background stays. Empty addresses are skipped and a file used on
// several pages is listed once.
std::vector<std::string> StoryUIElement::RollBackFiles(const GameData::StoryData& story,
                                                       const std::set<std::string>& cachedBefore,
                                                       const std::vector<GameData::StoryData>& stories) {
    std::set<std::string> kept = cachedBefore;
    const auto own = StoryFiles(story);
    for (const auto& other : stories) {
        const auto files = StoryFiles(other);
        // The story itself is in the list too and is recognised by its equal file list. An
        // incomplete story does not protect its files.
        if (files == own || !IsDownloaded(other)) continue;
        kept.insert(files.begin(), files.end());
    }
    std::vector<std::string> removed;
    for (const auto& url : own)
        if (!url.empty() && !kept.contains(url) && std::find(removed.begin(), removed.end(), url) == removed.end())
            removed.push_back(url);
    return removed;
}

void StoryUIElement::Init(const GameData::StoryData& story) {
    storyData = story;
    if (Thumbnail && story.ThumbnailUrl) Thumbnail->SetUrl(*story.ThumbnailUrl);
    ToggleStoryStatus(false);
}

// Unlike Init, leaves the thumbnail alone and can carry the mark of a failed download.
void StoryUIElement::SetData(const GameData::StoryData& story, bool failed) {
    storyData = story;
    ToggleStoryStatus(failed);
}

void StoryUIElement::SetTapAction(bool opens) {
    tapOpens_ = opens;
    tapDownloads_ = !opens;
}

// Clears both tap actions and the download display first, so that CheckFileDownloadedStatus starts
// from a neutral tile and switches on only what the new state needs.
void StoryUIElement::ToggleStoryStatus(bool failed) {
    tapOpens_ = tapDownloads_ = false;
    if (DownloadOverlay) DownloadOverlay->GetGameObject()->SetActive(false);
    if (Loader) Loader->GetGameObject()->SetActive(false);
    if (LoaderBG) LoaderBG->GetGameObject()->SetActive(false);
    CheckFileDownloadedStatus(failed);
}

void StoryUIElement::CheckFileDownloadedStatus(bool failed) {
    const bool downloaded = IsDownloaded(storyData);
    if (TickMark) TickMark->GetGameObject()->SetActive(downloaded);
    if (DownloadButton) DownloadButton->GetGameObject()->SetActive(!downloaded);
    if (downloaded) {
        state_ = State::Downloaded;
        SetTapAction(true);
        return;
    }
    state_ = State::ToDownload;
    pageProgress = audioProgress = 0;
    if (Loader) Loader->SetFillAmount(0);
    auto* files = FileManager::Instance();
    // After a failure the tile must not join a download, or it could start over by itself straight
    // after the error; it waits for a new tap instead.
    if (!failed && files &&
        (files->IsDownloadInitiated(GetStoryImages(storyData)) ||
         files->IsDownloadInitiated({storyData.VoiceOverUrl.value_or("")}))) {
        DownloadStory();  // the download of an earlier visit is still running: join it
        return;
    }
    SetTapAction(false);
}

void StoryUIElement::Toast(const std::string& tag, const std::string& text, float seconds) {
    UIToastNotification::TriggerToast(LocalizedText::GetLocalizedText(tag).value_or(text), seconds);
}

// With both tap flags false, as during a download, a tap does nothing. Otherwise a story on disk
// opens, and one that is not must pass the connection check and the one-download-at-a-time check.
void StoryUIElement::PerformOnClickButton() {
    if (tapOpens_) {
        OnClick();
        return;
    }
    if (!tapDownloads_) return;
    auto* internet = BRInternet::Instance();
    if (!internet || !internet->Status()) {
        PlaySound(manager.Get(), "OnNoInternetConnection");
        Toast("OnDownloadInterrupt", "No internet connection", kToastSeconds);
        return;
    }
    if (manager && manager->blockDownloads) {
        UIToastNotification::TriggerToast("Another download is in progress, please wait for it to finish",
                                          kToastSeconds);
        return;
    }
    // Taken before DownloadStory, because that can fail at once and OnFailure must find the block
    // set to release it.
    if (manager) manager->blockDownloads = true;
    PlaySound(manager.Get(), "DownloadNotification");
    DownloadStory();
}

void StoryUIElement::DownloadStory() {
    tapOpens_ = tapDownloads_ = false;
    state_ = State::Downloading;
    if (DownloadOverlay) {
        DownloadOverlay->GetGameObject()->SetActive(true);
        DownloadOverlay->SetColor({0, 0, 0, kOverlayAlpha});
    }
    if (DownloadButton) DownloadButton->GetGameObject()->SetActive(false);
    if (Loader) Loader->GetGameObject()->SetActive(true);
    if (LoaderBG) LoaderBG->GetGameObject()->SetActive(true);
    // A new number makes late answers from an earlier attempt fail the comparison in OnHalfDone
    // and OnFailure.
    const std::uint64_t attempt = ++attempt_;
    picturesDone_ = narrationDone_ = attemptFailed_ = false;
    // Noted before anything is requested, since afterwards old files could not be told from those
    // this attempt brought in. OnFailure needs the difference for its roll-back.
    cachedBefore_.clear();
    for (const auto& url : StoryFiles(storyData))
        if (FileManager::IsFileDownloaded(url)) cachedBefore_.insert(url);
    auto* files = FileManager::Instance();
    // Goes through OnFailure and not a plain return, so that the toast appears, the block is
    // released and the tile can be tapped again.
    if (!files) return OnFailure(attempt, EFailureReason::TECHNICAL);
    files->GetImage([this, attempt](const auto&) { OnHalfDone(attempt, true); }, this,
                    [this, attempt](EFailureReason reason, const std::string&) { OnFailure(attempt, reason); },
                    [this](float value) { pageProgress = value, SetProgress(); }, false, GetStoryImages(storyData));
    files->GetAudio([this, attempt](const auto&) { OnHalfDone(attempt, false); }, this,
                    [this, attempt](EFailureReason reason, const std::string&) { OnFailure(attempt, reason); },
                    [this](float value) { audioProgress = value, SetProgress(); }, false,
                    {storyData.VoiceOverUrl.value_or("")});
}

void StoryUIElement::SetProgress() {
    if (Loader) Loader->SetFillAmount(RingFill(audioProgress, pageProgress));
}

// The halves may finish in either order; the first only sets its flag, and the second announces
// success and settles the tile. After a failure the surviving half is ignored.
void StoryUIElement::OnHalfDone(std::uint64_t attempt, bool pictures) {
    if (attempt != attempt_ || attemptFailed_) return;
    (pictures ? picturesDone_ : narrationDone_) = true;
    if (!picturesDone_ || !narrationDone_) return;
    Toast("OnDownloadSuccess", "Download Completed", kDoneToastSeconds);
    ToggleStoryStatus(false);
    if (manager) manager->blockDownloads = false;
}

void StoryUIElement::OnFailure(std::uint64_t attempt, EFailureReason reason) {
    if (attempt != attempt_ || attemptFailed_) return;
    // Set before the cancelling below, so a second failure, from the other half or from the
    // cancelling itself, cannot show another toast or roll back twice.
    attemptFailed_ = true;
    CheckFailureReasonStatus(reason);
    if (auto* files = FileManager::Instance()) {
        files->CancelDownload(GetStoryImages(storyData));
        files->CancelDownload({storyData.VoiceOverUrl.value_or("")});
    }
    const auto stories = manager ? manager->StoryCollection : std::vector<GameData::StoryData>{};
    // Runs after both halves are cancelled, so files are not removed while their download is still
    // wanted. Without a manager only the files cached earlier are protected.
    for (const auto& url : RollBackFiles(storyData, cachedBefore_, stories)) FileManager::RemoveFile(url);
    if (manager) manager->blockDownloads = false;
    ToggleStoryStatus(true);
}

void StoryUIElement::CheckFailureReasonStatus(EFailureReason reason) {
    switch (reason) {
        case EFailureReason::INTERNETCONNECTION:
            PlaySound(manager.Get(), "OnNoInternetConnection");
            Toast("OnDownloadInterrupt", "No internet connection", kToastSeconds);
            break;
        case EFailureReason::STORAGEFULL:
            Toast("OnStorageFull", "Storage Full!", kToastSeconds);
            break;
        case EFailureReason::TECHNICAL:
            Toast("OnTechnicalIssue", "Technical Issue!", kToastSeconds);
            break;
        // A download the app itself cancelled ends without a message.
        case EFailureReason::SELF:
            break;
    }
}

// While the particles of an earlier tap are out, further taps are dropped, so a story is not
// opened twice. The opening waits for the interstitial when there is an ads handler and runs
// directly when there is none.
void StoryUIElement::OnClick() {
    auto* particles = ParticleController::Instance();
    if (particles && particles->_isParticlesEmitted) return;
    if (particles) particles->OnClickSubCategory();
    // The interstitial may close after the library has gone (back pressed behind it).
    auto open = [self = engine::Ref<StoryUIElement>(this)] {
        if (!self) return;
        if (BackgroundMusicManager::HasInstance()) BackgroundMusicManager::Instance()->StopAudio();
        PlaySound(self->manager.Get(), "OnClick");
        if (auto* ads = BRMAdsHandler::Instance()) ads->HideBanner();
        self->StartStory();
    };
    if (auto* ads = BRMAdsHandler::Instance()) {
        ads->ShowInterstitial(open);
    } else {
        open();
    }
}

void StoryUIElement::StartStory() {
    if (auto* performance = PerformanceManager::Instance()) performance->IncrementAttempts(1);
    auto* files = FileManager::Instance();
    if (!files) return;
    // Shares its counter with the downloads, so starting to open a story also outdates their
    // callbacks.
    const std::uint64_t attempt = ++attempt_;
    // Shared between the two callbacks, because the pictures must outlive the first one until the
    // narration arrives.
    auto textures = std::make_shared<StoryManager::Textures>();
    auto fail = [this, attempt](EFailureReason reason, const std::string& text) {
        if (attempt != attempt_) return;
        ++attempt_;  // the other half's answer is dropped
        engine::Log::AppWarning("The story could not be opened: " + text);
        // A picture or the narration that does not load must end the wait with a word, never hang it.
        CheckFailureReasonStatus(reason == EFailureReason::SELF ? EFailureReason::TECHNICAL : reason);
        if (auto* ads = BRMAdsHandler::Instance()) ads->ShowBanner(0, 0);
        ToggleStoryStatus(true);
    };
    files->GetImage(
        [this, attempt, textures, fail, files](const auto& list) {
            if (attempt != attempt_) return;
            // The count must match the request and no entry may be null, since the reader finds
            // background, cover and pages by position. A story of 3 pages needs exactly 5
            // textures.
            if (!list || list->size() != GetStoryImages(storyData).size() ||
                std::any_of(list->begin(), list->end(), [](const auto& t) { return !t; }))
                return fail(EFailureReason::TECHNICAL, "a picture did not load");
            *textures = *list;
            // The narration is requested only once the pictures are known to be complete, so a bad
            // picture ends the opening before any audio is loaded.
            files->GetAudio(
                [this, attempt, textures, fail](const auto& clips) {
                    if (attempt != attempt_) return;
                    if (!clips || clips->empty() || !clips->front())
                        return fail(EFailureReason::TECHNICAL, "the narration did not load");
                    if (manager) manager->DisplayStory(storyData, *textures, clips->front());
                },
                this, fail, {}, true, {storyData.VoiceOverUrl.value_or("")});
        },
        this, fail, {}, true, GetStoryImages(storyData));
}

void StoryUIElement::OnDestroy() {
    // The callbacks given to the file manager hold a bare this and were registered with the tile
    // as their owner, so the tile withdraws itself when it is destroyed.
    if (auto* files = FileManager::Instance()) files->RemoveReference(this);
}
