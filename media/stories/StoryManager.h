#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "foundation/catalogues/StoryData.h"
#include "foundation/singletons/GenericSingleton.h"

namespace engine {
class Transform;
}
class AudioController;
class StoryUIElement;

// The controller of the scene "Story": the library row of downloadable picture books, oldest upload first,
// one download at a time, and the hand-over of a downloaded story to the reader.
class StoryManager : public GenericSingleton<StoryManager> {
public:
    using Textures = std::vector<std::shared_ptr<engine::Texture>>;
    using Clip = std::shared_ptr<const engine::AudioClip>;
    // Builds one tile under the row; the scene builder gives it.
    using TileBuilder = std::function<StoryUIElement*(engine::Transform* row, std::size_t index)>;

    std::vector<GameData::StoryData> StoryCollection;
    GameData::StoryData currStory;
    bool blockDownloads = false;
    bool currentPageSoundAllowed = false;
    engine::Ref<engine::Transform> panel;
    engine::Ref<AudioController> audioController;
    TileBuilder tileBuilder;
    // Run when a story's pictures and narration are loaded: the reader opens on it.
    std::function<void(const GameData::StoryData&, const Textures&, Clip)> onStoryReady;

    // The stories of a catalogue in display order: by upload date (Unix seconds), oldest first; a date that
    // is no number sorts last, in catalogue order.
    static std::vector<GameData::StoryData> InDisplayOrder(std::vector<GameData::StoryData> stories);
    // The story name as analytics gets it: spaces to "_", lower case.
    static std::string AnalyticsName(const std::string& name);

    void PopulateMenu();
    const std::vector<engine::Ref<StoryUIElement>>& Tiles() const { return tiles_; }
    void OnBackButtonClicked();
    void MainMenu();
    void DisplayStory(const GameData::StoryData& story, const Textures& textures, Clip clip);
    // The reader answers the back key while it is open.
    std::function<bool()> readerOpen;
    std::function<void()> closeReader;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<StoryUIElement>> tiles_;
};
