/*
 * Assembles the whole scene in code: pictures, puzzle holder, browser controls, pointer trail, and
 * the object that carries the audio, navigation and manager components. The catalogue read at the
 * start feeds both the sound table and the manager, and one shared picture set serves the dot
 * tracing as well as the puzzle template. References between the components are filled in here,
 * and the root is activated as the last step.
 */
#include "learning_games/join_dots/JoinDotsActivityScene.h"

#include <memory>

#include "activity_framework/finish_screen/PraiseClips.h"
#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/catalogues/JoinPuzzleCollection.h"
#include "foundation/state/LocalDataManager.h"
#include "learning_games/join_dots/JoinDotsActivityManager.h"
#include "learning_games/join_dots/JoinDotsActivityTable.h"
#include "learning_games/join_dots/JoinDotsNavigation.h"
#include "learning_games/join_dots/PuzzleObject.h"
#include "learning_games/join_dots/PuzzleObjectData.h"
#include "learning_games/join_dots/PuzzleObjectTemplate.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using engine::Vector2;

// The pictures behind the catalogue's file names: art kit emoji drawings (the emoji font's glyph where the
// drawings are missing); a file name not listed here leaves its picture empty.
struct PictureEntry {
    const char* name;
    const char* emoji;
};
// The names have to equal the last path part of the catalogue's ImageUrl, as Playable looks
// pictures up by it.
constexpr PictureEntry kPictures[] = {{"star", "\xE2\xAD\x90"},          {"house", "\xF0\x9F\x8F\xA0"},
                                      {"fish", "\xF0\x9F\x90\xA0"},      {"apple", "\xF0\x9F\x8D\x8E"},
                                      {"butterfly", "\xF0\x9F\xA6\x8B"}, {"duck", "\xF0\x9F\xA6\x86"}};

// Builds one table of clips keyed by tag: effects, numbers, letters and picture names. VoiceOr is
// given a synthesised clip along with the tag, so that a spoken tag has something to fall back on.
std::shared_ptr<const AudioComponentData> Sounds(const std::optional<GameData::JoinPuzzleCollection>& catalogue) {
    auto data = std::make_shared<AudioComponentData>();
    data->AddClip(
        JoinDotsActivityTable::kIntroTag,
        AudioController::VoiceOr(JoinDotsActivityTable::kIntroTag, InstrumentSounds::Chime("JoinDots/Intro")));
    data->AddClip(JoinDotsActivityTable::kJoinTag, InstrumentSounds::Pop("JoinDots/Join"));
    data->AddClip(JoinDotsActivityTable::kCompleteTag, InstrumentSounds::Cheer("JoinDots/Complete"));
    data->AddClip(JoinDotsActivityTable::kClickTag, InstrumentSounds::Tap("JoinDots/Click"));
    // The tags are plain decimal text, "1" to "26", and the loop below adds "A" to "Z", so a dot's
    // label can serve directly as its clip tag.
    for (int n = 1; n <= 26; ++n) {
        const std::string tag = std::to_string(n);
        data->AddClip(tag, AudioController::VoiceOr(tag, InstrumentSounds::Chime("JoinDots/Number")));
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        data->AddClip(std::string(1, letter), PraiseClips::ForLetter(letter));
    // With no catalogue the table simply lacks picture names, and a puzzle without an AudioName
    // adds no entry.
    if (catalogue) {
        for (const auto& puzzle : catalogue->Puzzles) {
            if (puzzle.AudioName)
                data->AddClip(*puzzle.AudioName,
                              AudioController::VoiceOr(*puzzle.AudioName, InstrumentSounds::Fanfare("JoinDots/Name")));
        }
    }
    return data;
}

// `anchor` picks the corner of the parent and `at` is the offset from it, so an arrow on the right
// needs a negative x to move inwards.
engine::Button* Arrow(const char* name, engine::Transform* parent, const char* emoji, Vector2 anchor, Vector2 at) {
    engine::Button* button = SceneKit::PictureButton(
        name, parent, engine::ArtKit::Current().Emoji(emoji, JoinDotsActivityTable::kArrowSize), anchor, at);
    return button;
}

}  // namespace

void JoinDotsActivityScene::Build() {
    auto& art = engine::ArtKit::Current();
    // Read once here for the picture names' voices; the controller takes this copy.
    const auto catalogue =
        LocalDataManager::Instance()->GetLocalConfig<GameData::JoinPuzzleCollection>(EConfigFileName::JoinDots);
    const SceneStage stage = SceneStage::Build(kName, JoinDotsActivityTable::kBackground, SceneStage::Overlay(0.5f));
    engine::GameObject* root = stage.root;
    engine::Transform* canvas = stage.canvas;

    auto pictures = std::make_shared<PuzzleObjectData>();
    for (const auto& entry : kPictures) {
        // A drawing that cannot be made is skipped, and puzzles using that name keep their
        // catalogue positions.
        if (auto sprite = art.Emoji(entry.emoji, JoinDotsActivityTable::kPictureSize)) {
            // The sprite is created again over the same texture, rectangle and pivot just to give
            // it the catalogue's name, which is what the lookup goes by.
            sprite = engine::Sprite::Create(sprite->GetTexture(), sprite->TextureRect(), sprite->Pivot(),
                                            sprite->PixelsPerUnit(), entry.name);
            pictures->objectSprites.push_back(sprite);
        }
    }
    const auto looks = PuzzleObjectTemplate::Looks();

    // PopulatePuzzles destroys all the children of Content on each change of puzzle. The hand is
    // therefore a sibling of Content, not a child, and survives from one puzzle to the next.
    engine::GameObject* holder = SceneKit::Object("PuzzleHolder", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::GameObject* content = SceneKit::Object("Content", holder->GetTransform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::Image* hand = SceneKit::Picture("HandImage", holder->GetTransform(), art.Emoji("\xF0\x9F\x91\x86", 110),
                                            {0.5f, 0.5f}, {0, 0});
    // The hand lies over the dots, so it must not catch the presses meant for them.
    hand->SetRaycastTarget(false);
    // Places the hand by a point near its top edge and slightly left of the middle: 45% across and
    // 95% up.
    if (auto* rect = engine::RectTransform::Of(hand->GetGameObject())) rect->SetPivot({0.45f, 0.95f});

    engine::GameObject* controls = SceneKit::Object("Controls", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Stretches the zero-sized group over the full canvas, so that the arrows' corner anchors mean
    // the corners of the screen.
    if (auto* rect = engine::RectTransform::Of(controls)) rect->SetAnchors({0, 0}, {1, 1});
    auto* group = controls->AddComponent<engine::CanvasGroup>();
    const float inset = JoinDotsActivityTable::kArrowInset;
    engine::Button* prev =
        Arrow("PrevButton", controls->GetTransform(), "\xE2\xAC\x85\xEF\xB8\x8F", {0, 0}, {inset, inset});
    engine::Button* next =
        Arrow("NextButton", controls->GetTransform(), "\xE2\x9E\xA1\xEF\xB8\x8F", {1, 0}, {-inset, inset});
    // Parented to the canvas and not to Controls, so the back button stays in view and usable
    // while BlocksRayast hides the arrows between puzzles.
    engine::Button* back = SceneKit::BackButton(canvas);

    engine::GameObject* trail =
        SceneKit::Picture("Trail", canvas, art.Emoji("\xE2\x9C\xA8", 64), {0.5f, 0.5f}, {0, 0})->GetGameObject();
    // The trail sits right under the pointer while a press is held and would otherwise block the
    // dots.
    trail->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // Starts hidden; the manager's Update switches it on while the button is held.
    trail->SetActive(false);

    SceneSystems::Place(root->GetTransform());
    auto* systems = engine::GameObject::Create("JoinDotsActivityManager", root->GetTransform());
    auto* audio = systems->AddComponent<AudioController>();
    audio->audioData = Sounds(catalogue);
    auto* navigation = systems->AddComponent<JoinDotsNavigation>();
    navigation->NextButton = next;
    navigation->PrevButton = prev;
    navigation->BackButton = back;
    navigation->Group = group;
    navigation->audioController = audio;
    navigation->PuzzleHolder = engine::RectTransform::Of(content);
    // Captures by value, because the browser calls this for each new puzzle long after Build has
    // returned. The shared pointer keeps the pictures alive.
    navigation->PuzzlePrefab = [pictures, looks](engine::Transform* parent) {
        return PuzzleObjectTemplate::Build(parent, pictures, looks);
    };
    navigation->HandImage = hand;
    navigation->DefaultHandSprite = art.Emoji("\xF0\x9F\x91\x86", 110);
    // The same drawing as the default hand, at 96 instead of 110.
    navigation->AltHandSprite = art.Emoji("\xF0\x9F\x91\x86", 96);
    auto* manager = systems->AddComponent<JoinDotsActivityManager>();
    // Config and puzzleData are both read in the manager's Awake, so they have to be set before it
    // runs.
    manager->Config = catalogue;
    manager->PuzzleNavigation = navigation;
    manager->puzzleData = pictures;
    manager->AudioController = audio;
    manager->trailEffect = trail;
    // Kept last, so that the scene goes live with its references already in place.
    root->SetActive(true);
}
