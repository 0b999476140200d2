/*
 * Times the narration and the red words of one page. SetPage splits and shows the text;
 * SyncedHighlighting then seeks the clip and schedules one named Invoke for each word that has a
 * stamp. Each callback marks its word, shows the page again and records where a pause would
 * resume. actualTimestamps are positions in the clip, adjustedTimestamps are waits counted from
 * the page's start. SetPage has to run first, since the number of words limits the highlights.
 */
#include "media/stories/StoryNarration.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

std::vector<std::string> StoryNarration::GetIndividualWords(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    // A double space leaves an empty word, so joining with single spaces in PageText gives the
    // same spacing back: "a  b" becomes "a", "", "b". An empty word uses up a time stamp like any
    // other.
    for (std::size_t space; (space = text.find(' ', start)) != std::string::npos; start = space + 1)
        words.push_back(text.substr(start, space - start));
    words.push_back(text.substr(start));
    return words;
}

std::string StoryNarration::AsText(const std::string& word, const char* colour) {
    const std::string open = std::string("<color=") + colour + ">";
    std::string out = open;
    for (const char c : word) {
        // A lone '<' before a closing tag is no tag, so it stays as written however the word goes on.
        out += c == '<' ? std::string("<</color>") + open : std::string(1, c);
    }
    return out + "</color>";
}

void StoryNarration::SetPage(const std::string& text) {
    blackText = text;
    // Splitting an empty text would give one empty word, so it is kept apart to leave none.
    wordList = text.empty() ? std::vector<std::string>{} : GetIndividualWords(text);
    red_.assign(wordList.size(), false);
    ShowText(PageText());
}

std::string StoryNarration::PageText() const {
    std::string text;
    for (std::size_t i = 0; i < wordList.size(); ++i) {
        if (i) text += ' ';
        text += AsText(wordList[i], IsRed(i) ? kRed : kInk);
    }
    return text;
}

void StoryNarration::ShowText(const std::string& text) const {
    if (onPageText) onPageText(text);
}

std::vector<float> StoryNarration::CreateAdjustedTimeStamps(const std::vector<float>& stamps) const {
    const float offset = currentPageSoundAllowed ? static_cast<float>(pageTurnSeconds) : 0.0f;
    std::vector<float> adjusted;
    // Stamps 12.0, 12.5 and 13.25 after a page sound of 0.5 s give 0.5, 1.0 and 1.75. Without
    // stamps the loop does not run, so front() is not reached.
    for (const float stamp : stamps) adjusted.push_back(offset + (stamp - stamps.front()));
    return adjusted;
}

void StoryNarration::InvokePauseAudio(double delay) {
    Invoke("PauseAudio", delay, [this] {
        if (storyAudio) storyAudio->Pause();
    });
}

void StoryNarration::InvokePlayAudio(double delay, double seekTime) {
    Invoke("PlayAudio", delay, [this] {
        // A paused narration goes on from where it was put.
        if (storyAudio && !storyAudio->IsPlaying()) storyAudio->Play();
    });
    // The seek happens at once; only the start waits for the delay.
    if (storyAudio) storyAudio->SetTime(seekTime);
}

void StoryNarration::SyncedHighlighting(std::shared_ptr<const engine::AudioClip> clip, double delay,
                                        const std::vector<float>& stamps, bool hasText) {
    if (!hasText) {
        InvokePauseAudio(0);
        return;
    }
    if (!storyAudio || !clip || muted) return;
    if (stamps.empty()) {
        // No time for any word: the narration has nowhere to start on this page.
        engine::Log::AppWarning("A story page has words but no time stamps; it is shown unread");
        InvokePauseAudio(0);
        return;
    }
    // The clip has to be in place before InvokePlayAudio seeks in it.
    if (storyAudio->Clip() != clip) storyAudio->SetClip(clip);
    InvokePlayAudio(delay, stamps.front());
    actualTimestamps = stamps;
    adjustedTimestamps = CreateAdjustedTimeStamps(actualTimestamps);
    // Extra stamps are dropped; extra words stay on the page, only never red.
    highlightable_ = Highlightable();
    adjustedTimestamps.resize(highlightable_);
    for (std::size_t i = 0; i < highlightable_; ++i) {
        const bool last = i + 1 == highlightable_;
        HighlightText(i, adjustedTimestamps[i], adjustedTimestamps[last ? i : i + 1], last);
    }
    lastTimeStamp = stamps.back();
}

void StoryNarration::HighlightText(std::size_t index, double wait, float resume, bool last) {
    Invoke(kHighlight, std::max(0.0, wait), [this, index, resume, last] {
        resumeTime = resume;
        const double now = storyAudio ? storyAudio->Time() : 0.0;
        const auto next =
            std::find_if(actualTimestamps.begin(), actualTimestamps.end(), [now](float stamp) { return stamp >= now; });
        // At 12.1 s in the clip, stamps 12.0, 12.5 and 13.25 give 12.5; past the last stamp it is
        // 0.
        audioResumeTime = next == actualTimestamps.end() ? 0.0f : *next;
        currWordlistIndex = static_cast<int>(index + 1 < highlightable_ ? index + 1 : index);
        if (index < red_.size()) red_[index] = true;
        ShowText(PageText());
        char at[48];
        std::snprintf(at, sizeof at, " t=%.3f", engine::Time::UnscaledTime());
        engine::Log::RunReport("[story] red " + std::to_string(index) + at);
        if (storyAudio && !storyAudio->IsPlaying()) InvokePlayAudio(0, audioResumeTime);
        if (!last) return;
        InvokePauseAudio(kPauseAfterLastWord);
        // The state goes back to the page's start: index 0 makes PerformOnPlay replay the page,
        // and the list is built anew because a resume may have cut off its front.
        currWordlistIndex = 0;
        adjustedTimestamps = CreateAdjustedTimeStamps(actualTimestamps);
        adjustedTimestamps.resize(highlightable_);
        // A page of one word has no second time: it starts over from its first.
        resumeTime = adjustedTimestamps.size() > 1 ? adjustedTimestamps[1]
                                                   : (adjustedTimestamps.empty() ? 0.0f : adjustedTimestamps[0]);
    });
}

void StoryNarration::PauseStory() {
    if (isStoryPaused) {
        PerformOnPlay();
        isStoryPaused = false;
    } else {
        PerformOnPause();
        isStoryPaused = true;
    }
}

void StoryNarration::PerformOnPause() {
    // The pending words share one Invoke name, so one call drops them all; PerformOnPlay schedules
    // the rest again.
    CancelInvoke(kHighlight);
    CancelInvoke("PlayAudio");
    if (storyAudio) storyAudio->Pause();
}

void StoryNarration::PerformOnPlay() {
    if (storyAudio && !muted) storyAudio->UnPause();
    // The exact comparison works because HighlightText copies resumeTime from an entry of this
    // list. Waits 0.5, 1.0 and 1.75 paused after word 0 have resumeTime 1.0: the list is cut to
    // 1.0 and 1.75, and relative becomes 0 and 0.75 for words 1 and 2. The list keeps its
    // page-based times, so a second pause finds its place the same way.
    const auto found = std::find(adjustedTimestamps.begin(), adjustedTimestamps.end(), resumeTime);
    if (found != adjustedTimestamps.end()) adjustedTimestamps.erase(adjustedTimestamps.begin(), found);
    std::vector<float> relative;
    for (const float adjusted : adjustedTimestamps) relative.push_back(adjusted - resumeTime);
    if (muted) return;
    if (currWordlistIndex == 0) {
        if (replayPage) replayPage();
        return;
    }
    const auto first = static_cast<std::size_t>(currWordlistIndex);
    const std::size_t count = first < highlightable_ ? std::min(relative.size(), highlightable_ - first) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        HighlightText(i + first, relative[i], adjustedTimestamps[last ? i : i + 1], last);
    }
}

void StoryNarration::AudioMute() {
    if (muted) {
        // Cleared before the replay, because SyncedHighlighting starts nothing while it is set.
        muted = false;
        if (storyAudio) storyAudio->SetMute(false);
        if (replayPage) replayPage();
        return;
    }
    muted = true;
    if (storyAudio) storyAudio->SetMute(true);
    CancelInvoke();
    if (storyAudio) storyAudio->Pause();
    std::fill(red_.begin(), red_.end(), false);
    ShowText(PageText());
}

void StoryNarration::ResetPageSyncData() {
    CancelInvoke(kHighlight);
    CancelInvoke("PauseAudio");  // the last page's pause after its last word must not stop this one
    wordList.clear();
    red_.clear();
    highlightable_ = 0;
}
