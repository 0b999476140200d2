#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/catalogues/StoryData.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine
class PageCurlBook;
class StoryManager;
class StoryNarration;

// The reader of the scene "Story": the book of a downloaded story (its cover, then for each page a spread
// with the page's picture on the left and its text on the right), turned by dragging or by the arrow
// buttons, which drive the same drag; after every turn the page number and text are laid out again and the
// page goes to the narration. Also the pause/play overlay, mute, and the way back to the library.
class StoryUI : public engine::Component {
public:
    engine::Ref<PageCurlBook> storyBook;
    engine::Ref<StoryNarration> narration;
    engine::Ref<StoryManager> manager;
    engine::Ref<engine::Text> pageTextContainer, pageNumberText, coverTitle;
    engine::Ref<engine::GameObject> readerPanel, menuContainer, nextPageButton, prevPageButton, audioOption;
    engine::Ref<engine::GameObject> pauseStoryButton, playStoryButton, textCard;
    engine::Ref<engine::CanvasGroup> pausePlayCanvasGroup;
    engine::Ref<engine::Image> muteIcon, muteIconBG;
    engine::Ref<engine::AudioSource> pageTurnAudio;
    std::shared_ptr<const engine::AudioClip> pageTurnSound;
    engine::SpritePtr BookCoverLeftSprite;
    int currPageNumber = -1;
    float currentTimerForPause = -1;

    // Entry 0 the cover, odd entries the page pictures in order, even entries the page background.
    static std::vector<engine::SpritePtr> BookEntries(engine::SpritePtr cover, engine::SpritePtr background,
                                                      const std::vector<engine::SpritePtr>& pictures);
    // "k/n" on the spread of story page k, nothing on the cover.
    static std::string PageNumberText(int currentPage, int pages);
    static int PageIndex(int currentPage) { return (currentPage - 2) / 2; }

    void DisplayStoryPage(const GameData::StoryData& story,
                          const std::vector<std::shared_ptr<engine::Texture>>& textures,
                          std::shared_ptr<const engine::AudioClip> clip);
    void OnFlipPage(int nextPage, bool pageSound, bool highlighting);
    void SimulatedNextPage();
    void SimulatedPrevPage();
    void PauseStory();
    void AudioMute();
    void ShowControls();
    void HidePauseButton();
    void BackToStories();
    bool IsOpen() const;
    bool ButtonTurnRunning() const { return moverRunning_; }
    const GameData::StoryData& Story() const { return story_; }

protected:
    void Update() override;

private:
    void StoryControls(bool on);
    void StartButtonTurn(bool forward);
    void ActivatePauseButton(bool pauseShown);
    void ShowPageText(const std::string& text);

    GameData::StoryData story_;
    std::shared_ptr<const engine::AudioClip> clip_;
    engine::SpritePtr pageBackground_;
    bool moverRunning_ = false;
    bool moverForward_ = true;
    float moverElapsed_ = 0;
    float moverStart_ = 0;
};
