/*
 * Builds the scratching scene in code. Build reads the book catalogue once, lays out the frame,
 * picture, card with its cover, sparkles and buttons, then creates the controllers and fills in
 * the references between them. Cover paints the cover textures, Pictures matches catalogue pages
 * to drawings by file name, and Sounds gathers clips under the tags the controller asks for. Card
 * events and button clicks are connected to ScratchingActivityManager after that, and the root is
 * activated at the very end.
 */
#include "learning_games/scratch/ScratchingActivityScene.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/catalogues/ScratchingBookCollection.h"
#include "foundation/state/LocalDataManager.h"
#include "learning_games/scratch/EraseProgress.h"
#include "learning_games/scratch/ScratchCard.h"
#include "learning_games/scratch/ScratchCardManager.h"
#include "learning_games/scratch/ScratchingActData.h"
#include "learning_games/scratch/ScratchingActivityManager.h"
#include "learning_games/scratch/ScratchingActivityTable.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using engine::Color;
using engine::Vector2;

// The art kit emoji drawing behind each catalogue page's file name (the emoji font's glyph where the
// drawings are missing).
struct PictureEntry {
    std::string_view page;
    const char* emoji;
};
// Names are compared exactly with the part of a page's url after the last slash, so a new page
// needs an entry here spelled the same.
constexpr PictureEntry kPictures[] = {{"rainbow_fish", "\xF0\x9F\x90\xA0"},
                                      {"rocket", "\xF0\x9F\x9A\x80"},
                                      {"butterfly", "\xF0\x9F\xA6\x8B"},
                                      {"lion", "\xF0\x9F\xA6\x81"},
                                      {"teddy_bear", "\xF0\x9F\xA7\xB8"}};

constexpr Color kCovers[] = {
    {0.96f, 0.78f, 0.25f, 1}, {0.72f, 0.74f, 0.80f, 1}, {0.95f, 0.55f, 0.70f, 1}, {0.45f, 0.70f, 0.95f, 1}};

// A cover: a soft diagonal gradient of one colour strewn with light stars, so the child sees what to rub.
engine::SpritePtr Cover(Color colour, int index) {
    const int width = ScratchingActivityTable::kMaskWidth;
    const int height = ScratchingActivityTable::kMaskHeight;
    auto texture = engine::Texture::Create(width, height, "Scratching/Cover" + std::to_string(index));
    auto pixels = texture->MutablePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Stays between 0.70 and 1.00, so no channel goes above its base value. Because it
            // depends on x + y the bands run diagonally, repeating about every 126 steps of that
            // sum.
            const float shade = 0.85f + 0.15f * std::sin((x + y) * 0.05f);
            pixels[y * width + x] = engine::Color32::From({colour.r * shade, colour.g * shade, colour.b * shade, 1});
        }
    }
    engine::ShapeStyle star;
    star.kind = engine::ShapeKind::Star;
    star.width = star.height = 40;
    star.fill = {1, 1, 1, 0.85f};
    const engine::SpritePtr shape = engine::ArtKit::Current().Shape(star, "Scratching/CoverStar");
    if (shape && shape->GetTexture()) {
        const auto& source = *shape->GetTexture();
        // Staggered rows, like a gift wrap.
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 8; ++column) {
                // Integer steps: at a width of 256 the columns are 32 apart and odd rows move
                // right by 16. The last term shifts the stars per cover, by 0, 13, 6 and 19 for
                // indexes 0 to 3.
                const int cx = (2 * column + row % 2) * width / 16 + (index * 13) % 20;
                const int cy = row * height / 6 + height / 24;
                for (int y = 0; y < star.height; ++y) {
                    for (int x = 0; x < star.width; ++x) {
                        // Read from the sprite's own rectangle, which need not begin at the
                        // texture's origin.
                        const engine::Color32 s = source.GetPixel32(static_cast<int>(shape->TextureRect().x) + x,
                                                                    static_cast<int>(shape->TextureRect().y) + y);
                        // Transparent and faint edge pixels are skipped, while the fill's 0.85
                        // alpha, about 217, passes. The bounds tests are needed because stars near
                        // the edges stick out: at a width of 256, column 7 of an odd row starts at
                        // 240 or later. Past the right edge a pixel would land in the next row,
                        // and past the last row outside the buffer.
                        if (s.a < 128 || cx + x >= width || cy + y >= height) continue;
                        pixels[(cy + y) * width + cx + x] = engine::Color32{255, 255, 255, 230};
                    }
                }
            }
        }
    }
    texture->Apply();
    return engine::Sprite::Create(texture, {0.5f, 0.5f}, 100.0f, texture->Name());
}

// Covers are made even without a book. Each picture keeps its page's position as its index, so a
// page with no matching drawing leaves a gap; ScratchingActivityManager::Start leaves the scene
// when a gap lies below its Count.
std::shared_ptr<ScratchingActData> Pictures(const std::optional<GameData::ScratchingBookCollection>& book) {
    auto data = std::make_shared<ScratchingActData>();
    for (std::size_t i = 0; i < std::size(kCovers); ++i) data->scratchSprites.push_back(Cover(kCovers[i], int(i)));
    if (!book) return data;
    auto& art = engine::ArtKit::Current();
    for (std::size_t i = 0; i < book->ScratchingBookPages.size(); ++i) {
        const std::string& url = book->ScratchingBookPages[i].ScratchingBookUrl;
        // With no slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole url is the
        // name. "books/lion" gives "lion", while "lion.png" would match no entry.
        const std::string_view page = std::string_view(url).substr(url.find_last_of('/') + 1);
        for (const auto& entry : kPictures) {
            if (entry.page != page) continue;
            if (auto sprite = art.Emoji(entry.emoji, ScratchingActivityTable::kPictureSize))
                data->_scratchingImages.push_back({static_cast<int>(i), sprite});
        }
    }
    return data;
}

std::shared_ptr<const AudioComponentData> Sounds(const std::optional<GameData::ScratchingBookCollection>& book) {
    auto data = std::make_shared<AudioComponentData>();
    data->AddClip(
        ScratchingActivityTable::kIntroTag,
        AudioController::VoiceOr(ScratchingActivityTable::kIntroTag, InstrumentSounds::Chime("Scratching/Intro")));
    data->AddClip(ScratchingActivityTable::kCheerTag, InstrumentSounds::Cheer("Scratching/Cheer"));
    data->AddClip(ScratchingActivityTable::kClickTag, InstrumentSounds::Tap("Scratching/Click"));
    if (book) {
        // Filed under the page's Audio string, because OnComplete passes that same string to
        // PlayAudioByTag.
        for (const auto& page : book->ScratchingBookPages)
            data->AddClip(page.Audio,
                          AudioController::VoiceOr(page.Audio, InstrumentSounds::Fanfare("Scratching/Name")));
    }
    return data;
}

engine::Button* EmojiButton(const char* name, engine::Transform* parent, const char* emoji, Vector2 anchor,
                            Vector2 at) {
    return SceneKit::PictureButton(
        name, parent, engine::ArtKit::Current().Emoji(emoji, ScratchingActivityTable::kArrowSize), anchor, at);
}

}  // namespace

void ScratchingActivityScene::Build() {
    auto& art = engine::ArtKit::Current();
    // Read once here for the pictures and their voices; the controller takes this copy.
    const auto book = LocalDataManager::Instance()->GetLocalConfig<GameData::ScratchingBookCollection>(
        EConfigFileName::ScratchingBook);

    const SceneStage stage = SceneStage::Build(kName, ScratchingActivityTable::kBackground, SceneStage::Overlay(0.5f));
    engine::GameObject* root = stage.root;
    engine::Transform* canvas = stage.canvas;

    const Vector2 card = ScratchingActivityTable::kCardSize;
    // The panel is 28 units larger than the card in both directions, which leaves a 14 unit border
    // on each side when the two are centred.
    SceneKit::Panel("Frame", canvas, {0, 0}, {card.x + 28, card.y + 28}, ScratchingActivityTable::kFrame, 36,
                    "Scratching/Frame")
        ->SetRaycastTarget(false);
    engine::Image* buffer = SceneKit::Picture("Buffer1", canvas, nullptr, {0.5f, 0.5f}, {0, 0});
    buffer->SetRaycastTarget(false);
    // DisplayCanvas fades the picture through this group; without it the picture would appear at
    // once.
    buffer->GetGameObject()->AddComponent<engine::CanvasGroup>();

    engine::GameObject* cardObject = SceneKit::Object("ScratchCard", canvas, {0.5f, 0.5f}, {0, 0}, card);
    // The cover is drawn on a child, so hiding it keeps the card's rectangle and its input.
    engine::GameObject* coverObject = engine::RectTransform::CreateObject("Cover", cardObject->GetTransform());
    if (auto* rect = engine::RectTransform::Of(coverObject)) {
        // Anchors at opposite corners with a zero size delta make the cover fill the card's
        // rectangle and follow its size.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
    auto* cover = coverObject->AddComponent<engine::RawImage>();
    cover->SetRaycastTarget(false);
    auto* progress = cardObject->AddComponent<EraseProgress>();
    auto* scratch = cardObject->AddComponent<ScratchCard>();
    scratch->Surface = cover;
    scratch->Progress = progress;
    scratch->MaskWidth = ScratchingActivityTable::kMaskWidth;
    scratch->MaskHeight = ScratchingActivityTable::kMaskHeight;
    scratch->BrushSize = ScratchingActivityTable::kBrushSize;
    scratch->ScratchSound = InstrumentSounds::Whoosh("Scratching/Scratch", 0.6);

    engine::Image* sparkles =
        SceneKit::Picture("Sparkles", canvas, art.Emoji("\xE2\x9C\xA8", 96), {0.5f, 0.5f}, {0, 0});
    sparkles->SetRaycastTarget(false);
    sparkles->GetGameObject()->SetActive(false);

    const float inset = ScratchingActivityTable::kArrowInset;
    // Offsets are measured from the anchored corner, so the right-hand arrow needs a negative x.
    engine::Button* prev = EmojiButton("ArrowPrev", canvas, "\xE2\xAC\x85\xEF\xB8\x8F", {0, 0}, {inset, inset});
    engine::Button* next = EmojiButton("ArrowNext", canvas, "\xE2\x9E\xA1\xEF\xB8\x8F", {1, 0}, {-inset, inset});
    engine::Button* reset = EmojiButton("ResetButton", canvas, "\xF0\x9F\x94\x84", {1, 1}, {-90, -90});
    engine::Button* back = SceneKit::BackButton(canvas);

    SceneSystems::Place(root->GetTransform());
    auto* systems = engine::GameObject::Create("ScratchingActivityManager", root->GetTransform());
    auto* audio = systems->AddComponent<AudioController>();
    audio->audioData = Sounds(book);
    auto* manager = systems->AddComponent<ScratchingActivityManager>();
    manager->data = Pictures(book);
    manager->Config = book;
    manager->Buffer1 = buffer;
    manager->AudController = audio;
    manager->ArrowNext = next;
    manager->ArrowPrev = prev;
    manager->ResetButton = reset;
    // Two lists because they hide at different times: Arrows for a frame at each load, and
    // ControllerObjects, which also holds reset, from completion until the next round.
    manager->Arrows = {prev->GetGameObject(), next->GetGameObject()};
    manager->ControllerObjects = {prev->GetGameObject(), next->GetGameObject(), reset->GetGameObject()};
    manager->particleSystem = sparkles->GetGameObject();
    manager->scratchCard = scratch;
    manager->eraseProgress = progress;
    manager->scratchCardSurface = coverObject;
    auto* setUp = systems->AddComponent<ScratchCardManager>();
    setUp->scratchingActivityManager = manager;
    setUp->Card = scratch;
    setUp->Progress = progress;
    // RenderType keeps its canvas default, so Awake turns this object on. It also carries the
    // ScratchCard and EraseProgress components, so another kind would switch off the whole card.
    setUp->ImageCard = cardObject;
    engine::ShapeStyle brush;
    brush.kind = engine::ShapeKind::Circle;
    // Size of the brush shape's own drawing; how wide a stroke is on the card comes from BrushSize
    // above.
    brush.width = brush.height = 64;
    setUp->EraseTexture = art.Shape(brush, "Scratching/Brush");

    // The handlers below each copy this Ref and test it before use, so an event raised when the
    // manager is gone does nothing.
    const engine::Ref<ScratchingActivityManager> ref(manager);
    scratch->OnPressStarted.Add([ref] {
        if (ref) ref->ToggleParticleSystem(true);
    });
    scratch->OnPressEnded.Add([ref] {
        if (ref) ref->ToggleParticleSystem(false);
    });
    scratch->OnErasing.Add([ref](engine::Vector3 point) {
        if (ref) ref->MoveParticleSystem(point);
    });
    // Both arrows go through NextAfterInterstitial before the picture changes, while reset acts at
    // once.
    prev->OnClick().Add([ref] {
        if (ref) ref->OnClickLeftOrRight(ScratchingActivityTable::kPreviousArrow);
    });
    next->OnClick().Add([ref] {
        if (ref) ref->OnClickLeftOrRight(ScratchingActivityTable::kNextArrow);
    });
    reset->OnClick().Add([ref] {
        if (ref) ref->Reset(true);
    });
    back->OnClick().Add([ref] {
        if (ref) ref->MainMenu();
    });
    // Comes last, since ScratchCardManager's Awake reads the manager, the card and EraseTexture,
    // and the controller's Start reads data and Config; all of them are assigned by now.
    root->SetActive(true);
}
