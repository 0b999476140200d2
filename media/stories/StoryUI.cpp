/*
 * Keeps the reader's panels, buttons and narration in step with the book's currentPage.
 * DisplayStoryPage fills the book and enters through OnFlipPage, which sets up the page number,
 * title, text and narration for the page reached. The arrow methods go through StartButtonTurn,
 * which only prepares a timed drag; Update then moves it frame by frame and releases the page at
 * its end. Update also runs the pause overlay's timer and fade. BackToStories halts the mover and
 * the narration before it clears the book and shows the library again.
 */
#include "media/stories/StoryUI.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "media/stories/PageCurlBook.h"
#include "media/stories/StoryManager.h"
#include "media/stories/StoryNarration.h"
#include "media/stories/StoryTable.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/BackgroundMusicManager.h"

namespace {

// A missing texture gives a null sprite, so a picture without one still takes its slot and the
// later pictures keep their places.
engine::SpritePtr AsSprite(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) return nullptr;
    return engine::Sprite::Create(texture,
                                  {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                                  {0.5f, 0.5f}, 100.0f, texture->Name());
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// Makes two entries per picture and leaves out the background that would follow the last one.
// Three pictures give six entries: cover, picture 0, background, picture 1, background, picture 2.
// No pictures give an empty list, without even the cover.
std::vector<engine::SpritePtr> StoryUI::BookEntries(engine::SpritePtr cover, engine::SpritePtr background,
                                                    const std::vector<engine::SpritePtr>& pictures) {
    std::vector<engine::SpritePtr> entries(2 * pictures.size());
    if (entries.empty()) return entries;
    entries[0] = std::move(cover);
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        entries[2 * k + 1] = pictures[k];
        if (2 * k + 2 < entries.size()) entries[2 * k + 2] = background;
    }
    return entries;
}

// Spreads stand at even currentPage values and the cover at 0. Page 2 has index 0 and reads "1/n",
// page 4 has index 1 and reads "2/n". The cover is caught first because its index of -1 would read
// "0/n".
std::string StoryUI::PageNumberText(int currentPage, int pages) {
    if (currentPage < 1) return {};
    return std::to_string(PageIndex(currentPage) + 1) + "/" + std::to_string(pages);
}

bool StoryUI::IsOpen() const { return readerPanel && readerPanel->ActiveSelf(); }

void StoryUI::DisplayStoryPage(const GameData::StoryData& story,
                               const std::vector<std::shared_ptr<engine::Texture>>& textures,
                               std::shared_ptr<const engine::AudioClip> clip) {
    story_ = story;
    clip_ = std::move(clip);
    // Texture 0 is the page background, 1 the cover, and the pictures start at 2: the order in
    // which StoryUIElement::GetStoryImages lists the addresses. With fewer than two textures the
    // panels stay as they are.
    if (!storyBook || textures.size() < 2) return;
    std::vector<engine::SpritePtr> pictures;
    for (std::size_t i = 2; i < textures.size(); ++i) pictures.push_back(AsSprite(textures[i]));
    const auto background = AsSprite(textures[0]);
    storyBook->bookPages = BookEntries(AsSprite(textures[1]), background, pictures);
    storyBook->background = background;
    pageBackground_ = background;
    storyBook->LeftNext = BookCoverLeftSprite;
    // Must be set before the OnFlipPage call below, which takes the page from the book and not
    // from its argument.
    storyBook->currentPage = 0;
    storyBook->interactable = true;
    if (narration) {
        narration->lastTimeStamp = 0;
        if (narration->storyAudio) narration->storyAudio->SetClip(clip_);
    }
    Show(menuContainer, false);
    Show(readerPanel, true);
    OnFlipPage(0, false, true);
}

void StoryUI::ShowPageText(const std::string& text) {
    if (pageTextContainer) pageTextContainer->SetText(text);
}

void StoryUI::ActivatePauseButton(bool pauseShown) {
    Show(pauseStoryButton, pauseShown);
    Show(playStoryButton, !pauseShown);
}

void StoryUI::StoryControls(bool on) {
    Show(nextPageButton, on);
    Show(prevPageButton, on);
    Show(audioOption, on);
}

// Lays the reader out for the page the book already stands on. nextPage only decides whether the
// book's background is set again; pageSound plays the turning sound and holds the narration back
// by its length.
void StoryUI::OnFlipPage(int nextPage, bool pageSound, bool highlighting) {
    if (!storyBook || !narration) return;
    const int page = storyBook->currentPage;
    if (manager) manager->currentPageSoundAllowed = pageSound;
    narration->currentPageSoundAllowed = pageSound;
    // Dropping the last page's pending calls first, so the pause asked for here stands.
    narration->ResetPageSyncData();
    narration->InvokePauseAudio(0);
    narration->currWordlistIndex = 0;
    narration->isStoryPaused = false;
    ActivatePauseButton(true);
    if (pageSound && pageTurnAudio && pageTurnSound) pageTurnAudio->PlayOneShot(pageTurnSound);
    const double delay = pageSound && pageTurnSound ? pageTurnSound->Length() : 0.0;
    currPageNumber = PageIndex(page);
    const int pages = static_cast<int>(story_.PageList.size());
    // Past the last entry the book shows its background: the page background.
    if (nextPage >= storyBook->TotalPageCount()) storyBook->background = pageBackground_;
    if (pageNumberText) pageNumberText->SetText(PageNumberText(page, pages));
    engine::Log::RunReport("[story] page " + (page > 0 ? PageNumberText(page, pages) : std::string("cover")));
    // A delayed StoryControls from the previous turn would bring back buttons that the cover and
    // the last page hide, so it is dropped before the new state is chosen.
    CancelInvoke("StoryControls");
    // The last story page has nothing to turn to, so it keeps only the way back. With 5 pages this
    // is index 4, reached at currentPage 10.
    if (currPageNumber == pages - 1) {
        Show(nextPageButton, false);
        Show(prevPageButton, true);
        Show(audioOption, true);
    } else if (page <= 0) {
        Show(nextPageButton, true);
        Show(prevPageButton, false);
        Show(audioOption, false);
    } else {
        Invoke("StoryControls", StoryTable::kControlsDelay, [this] { StoryControls(true); });
    }
    narration->SetPage("");
    Show(textCard, page > 0);
    if (coverTitle) coverTitle->SetText(page <= 0 ? story_.StoryName.value_or("") : std::string());
    // The cover and a position past the last page end here with the empty text set above. The test
    // also keeps the index into PageList within range.
    if (page <= 0 || currPageNumber >= pages) return;
    const auto& data = story_.PageList[static_cast<std::size_t>(currPageNumber)];
    const std::string text = data.PageStory.value_or("");
    narration->SetPage(text);
    // Highlighting needs a clip, some text and the caller's consent; a page without text still
    // goes to the narration, with the flag false.
    const bool hasText = clip_ && !text.empty() && highlighting;
    narration->SyncedHighlighting(clip_, delay, data.TimeStamp, hasText);
}

void StoryUI::StartButtonTurn(bool forward) {
    if (auto* sounds = manager ? manager->audioController.Get() : nullptr) sounds->PlayAudioByTag("InsideButton");
    HidePauseButton();
    if (narration) {
        narration->ResetPageSyncData();
        narration->InvokePauseAudio(0);
        narration->isStoryPaused = false;
    }
    ActivatePauseButton(true);
    // One turn at a time: neither a running mover nor a page still held or settling may be joined
    // by a second drag.
    if (!storyBook || moverRunning_ || storyBook->TurnUnderWay() != PageCurlBook::Turn::None) return;
    StoryControls(false);
    // The drag starts at the book's outer edge, measured from its centre. A book 1040 wide starts
    // at 520 going forward and at -520 going back.
    const float edge = storyBook->GetGameObject()->GetComponent<engine::RectTransform>()->GetRect().width / 2;
    moverStart_ = forward ? edge : -edge;
    storyBook->forceStopTween = true;
    storyBook->interactable = false;
    if (forward) {
        storyBook->DragRightPageToPoint({moverStart_, 0});
    } else {
        storyBook->DragLeftPageToPoint({moverStart_, 0});
    }
    moverForward_ = forward;
    moverElapsed_ = 0;
    moverRunning_ = true;
}

void StoryUI::SimulatedNextPage() {
    if (!storyBook) return;
    if (storyBook->currentPage < storyBook->TotalPageCount()) {
        StartButtonTurn(true);
    } else {
        Show(nextPageButton, false);
    }
}

void StoryUI::SimulatedPrevPage() {
    if (!storyBook) return;
    // From the first spread the page turning back uncovers the closed book, so the left side
    // beneath must show the cover's sprite and not a page.
    if (storyBook->currentPage <= 2) storyBook->LeftNext = BookCoverLeftSprite;
    if (storyBook->currentPage <= 0) {
        Show(prevPageButton, false);
        Show(audioOption, false);
        return;
    }
    StartButtonTurn(false);
}

void StoryUI::Update() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (moverRunning_ && storyBook) {
        moverElapsed_ += dt;
        // Clamped so that a long frame ends exactly on the target. Forward from 520 to -1200, half
        // the time gives 520 - 1720 * 0.5 = -340.
        const float t = std::min(1.0f, moverElapsed_ / StoryTable::kButtonTurnSeconds);
        const float target = moverForward_ ? -StoryTable::kMoverTarget : StoryTable::kMoverTarget;
        const engine::Vector2 at{moverStart_ + (target - moverStart_) * t, 0};
        if (moverForward_) {
            storyBook->UpdateBookRTLToPoint(at);
        } else {
            storyBook->UpdateBookLTRToPoint(at);
        }
        if (t >= 1.0f) {
            // The mover is off and the book's own tween and input are given back before
            // ReleasePage, so the book finishes the turn as it would after a finger lifts.
            moverRunning_ = false;
            storyBook->forceStopTween = false;
            storyBook->interactable = true;
            storyBook->ReleasePage();
        }
    }
    // The cover's title is printed on the closed book, not on a page that turns.
    if (coverTitle && storyBook)
        coverTitle->GetGameObject()->SetActive(storyBook->currentPage <= 0 &&
                                               storyBook->TurnUnderWay() == PageCurlBook::Turn::None);
    // A timer of zero or less means the overlay is not wanted; HidePauseButton sets -1, so this
    // branch runs once per showing.
    if (currentTimerForPause > 0) {
        currentTimerForPause -= dt;
        if (currentTimerForPause <= 0) HidePauseButton();
    }
    if (pausePlayCanvasGroup) {
        // The overlay fades towards shown while its timer runs, and away once it has run out.
        const float goal = currentTimerForPause > 0 ? 1.0f : 0.0f;
        const float alpha = pausePlayCanvasGroup->Alpha();
        const float step = dt / StoryTable::kOverlayFade;
        // Moves by at most one step and stops at the goal. A frame of 0.1 seconds changes the
        // alpha by 0.2, so a full fade takes half a second.
        pausePlayCanvasGroup->SetAlpha(goal > alpha ? std::min(goal, alpha + step) : std::max(goal, alpha - step));
    }
}

// Each call starts the two seconds afresh, so repeated taps keep the overlay up. The cover has no
// narration to pause and is refused.
void StoryUI::ShowControls() {
    if (!storyBook || storyBook->currentPage <= 0) return;
    currentTimerForPause = StoryTable::kMaxTimerForPause;
    if (pausePlayCanvasGroup) pausePlayCanvasGroup->SetBlocksRaycasts(true);
}

// Ends the timer and lets touches through at once, while Update still fades the picture out.
void StoryUI::HidePauseButton() {
    currentTimerForPause = -1;
    if (pausePlayCanvasGroup) pausePlayCanvasGroup->SetBlocksRaycasts(false);
}

void StoryUI::PauseStory() {
    ShowControls();
    if (!narration) return;
    narration->PauseStory();
    // The narration owns the paused flag, so the buttons are set from its value after the call and
    // not from a guess made before it.
    ActivatePauseButton(!narration->isStoryPaused);
    engine::Log::RunReport(narration->isStoryPaused ? "[story] paused" : "[story] resumed");
}

void StoryUI::AudioMute() {
    if (!narration) return;
    narration->AudioMute();
    engine::Log::RunReport(narration->muted ? "[story] muted" : "[story] unmuted");
    if (muteIcon) muteIcon->SetColor({1, 1, 1, narration->muted ? 1.0f : 0.0f});
    // The colours are named for the sound, not for the mute: muted takes kMuteOff, which is red,
    // and audible takes kMuteOn, which is green.
    if (muteIconBG) muteIconBG->SetColor(narration->muted ? StoryTable::kMuteOff : StoryTable::kMuteOn);
}

void StoryUI::BackToStories() {
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->ShowBanner(0, 0);
    if (BackgroundMusicManager::HasInstance()) BackgroundMusicManager::Instance()->PlayAudio();
    HidePauseButton();
    if (pausePlayCanvasGroup) pausePlayCanvasGroup->SetAlpha(0);
    // Stopped before the book is cleared, or the next Update would go on dragging a page of a
    // closed story.
    moverRunning_ = false;
    if (narration) {
        narration->ResetPageSyncData();
        narration->InvokePauseAudio(0);
        if (narration->storyAudio) narration->storyAudio->Stop();
    }
    if (storyBook) storyBook->Clear();
    Show(readerPanel, false);
    Show(menuContainer, true);
    clip_ = nullptr;
}
