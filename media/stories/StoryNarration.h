#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

// The reader's narration: one clip for the whole book, started at a page's first word after each turn, and
// the page's words turning red one by one at their times in the narration, then staying red. Pause drops the
// pending highlights and remembers which word comes next; play resumes from it. Mute stops the narration and
// the highlighting and shows the page plain; unmute replays the page. The narration pauses 1 s after the last
// word. A page whose time stamps are fewer than its words highlights only as many words as it has stamps,
// and a page without stamps reads nothing rather than guessing.
// Words are the page's text, never markup: a '<' in a word is shown as written.
class StoryNarration : public engine::Component {
public:
    static constexpr double kPauseAfterLastWord = 1.0;
    static constexpr const char* kHighlight = "HighlightText";
    static constexpr const char* kInk = "#3b2a1e";
    static constexpr const char* kRed = "#e0242b";

    engine::Ref<engine::AudioSource> storyAudio;
    // The length of the page-turn sound: the first word after a turn with its sound waits for it.
    double pageTurnSeconds = 0;
    bool currentPageSoundAllowed = false;

    std::vector<std::string> wordList;
    std::string blackText;
    std::vector<float> actualTimestamps;
    std::vector<float> adjustedTimestamps;
    float resumeTime = 0;
    float audioResumeTime = 0;
    int currWordlistIndex = 0;
    float lastTimeStamp = 0;
    bool isStoryPaused = false;
    bool muted = false;

    // Shown page text (rich text of the reader's text) after every change.
    std::function<void(const std::string&)> onPageText;
    // Lays the page on show out again: no page sound, highlighting allowed.
    std::function<void()> replayPage;

    // The text split at every space, empty pieces kept.
    static std::vector<std::string> GetIndividualWords(const std::string& text);
    // A word as rich text in `colour`, its own '<' shown as written.
    static std::string AsText(const std::string& word, const char* colour);

    // A new page's text (no highlight yet).
    void SetPage(const std::string& text);
    std::vector<float> CreateAdjustedTimeStamps(const std::vector<float>& stamps) const;
    void SyncedHighlighting(std::shared_ptr<const engine::AudioClip> clip, double delay,
                            const std::vector<float>& stamps, bool hasText);
    void PauseStory();
    void PerformOnPause();
    void PerformOnPlay();
    void AudioMute();
    // Drops every pending highlight and the page's words.
    void ResetPageSyncData();
    void InvokePauseAudio(double delay);
    void InvokePlayAudio(double delay, double seekTime);

    bool IsRed(std::size_t word) const { return word < red_.size() && red_[word]; }
    std::string PageText() const;

private:
    void HighlightText(std::size_t index, double wait, float resume, bool last);
    std::size_t Highlightable() const { return std::min(wordList.size(), adjustedTimestamps.size()); }
    void ShowText(const std::string& text) const;

    std::vector<bool> red_;
    std::size_t highlightable_ = 0;
};
