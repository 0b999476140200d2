/*
 * Builds the spelling game's whole scene in code and hands its parts to a WordPlayManager. Build
 * makes the stage, audio, main picture, gift box, reveal, trail and buttons through the helpers
 * above it, storing each in a manager field; slots, tiles and letter figures are passed as
 * functions instead, for the manager to call. Sizes come from CurrentLayout, which picks the
 * portrait or landscape table. The manager object stays inactive until its fields are filled and
 * the shared systems are placed, and the stage root is switched on last.
 */
#include "letters_speech/wordplay/WordplayScene.h"

#include <memory>
#include <string>
#include <vector>

#include "activity_framework/SceneSystems.h"
#include "activity_framework/finish_screen/PraiseClips.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/SkeletalFigure.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "letters_speech/speech_practice/SpeechMainData.h"
#include "letters_speech/wordplay/ColoredObject.h"
#include "letters_speech/wordplay/ShadowObject.h"
#include "letters_speech/wordplay/UpdateBoxView.h"
#include "letters_speech/wordplay/UpdateImagesView.h"
#include "letters_speech/wordplay/WordPlayManager.h"
#include "letters_speech/wordplay/WordplayTable.h"
#include "letters_speech/wordplay/wordplaymainobject.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using engine::Color;
using engine::Vector3;
using WordPlayGame::WordPlayManager;

// The gaps leave room for layers built on these bases: the main picture's backdrop takes 2, the
// box parts take 10 to 13, and the glow and revealed picture take 20 and 21, so the picture covers
// the open box and the trail covers both.
constexpr int kSlotOrder = 0;
constexpr int kPictureOrder = 3;
constexpr int kBoxOrder = 10;
constexpr int kRevealOrder = 20;
constexpr int kTrailOrder = 40;
// The revealed picture's size inside the box, against its full size.
constexpr float kRevealHidden = 0.55f;
constexpr const char* kNextEmoji = "\xE2\x8F\xAD\xEF\xB8\x8F";
constexpr const char* kBowEmoji = "\xF0\x9F\x8E\x80";
// The per-position pops rise a step of the major scale each, from middle C.
constexpr int kPositionKeys[] = {60, 62, 64, 65, 67, 69, 71, 72, 74, 76};
constexpr int kXylophone = 13;

// Portrait needs a height strictly above the width, so a square screen, or no screen at all, gets
// the landscape layout. The reference is to a static table and stays valid after the call.
const WordplayTable::Layout& CurrentLayout() {
    const engine::Screen* screen = engine::Screen::Current();
    const bool portrait = screen && screen->Height() > screen->Width();
    return portrait ? WordplayTable::kPortrait : WordplayTable::kLandscape;
}

engine::SpritePtr Shape(engine::ShapeKind kind, int width, int height, Color fill, float corner = 24,
                        Color outline = Color::Clear(), float outlineWidth = 0) {
    engine::ShapeStyle style;
    style.kind = kind;
    style.width = width;
    style.height = height;
    style.fill = fill;
    style.cornerRadius = corner;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    return engine::ArtKit::Current().Shape(style);
}

// Scales the three colour channels and keeps alpha, so a red of 0.93 darkened by 0.7 becomes about
// 0.65. Nothing is clamped, so factors should stay between 0 and 1.
Color Darker(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

// A null sprite is accepted: the skinned parts of the box and the reveal start empty and get their
// pictures from a skin. The renderer is returned so that a caller can go on to tint it, as
// MakeSlot does.
engine::SpriteRenderer* AddSprite(engine::GameObject* object, engine::SpritePtr sprite, int order) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

// The letter table of the game: the speech games' item table with every letter from A to Z, each drawn
// as its regional letter.
const SpeechMainData& Letters() {
    // Built once, on the first call, and kept for the life of the program. The manager stores a
    // pointer to this table, so it must not become a local that dies with the call.
    static const SpeechMainData data = [] {
        SpeechMainProperties letters{WordPlayManager::kLettersCategory, "Letter", {}};
        for (char c = 'A'; c <= 'Z'; ++c) {
            // The regional indicator symbols run A to Z from U+1F1E6.
            const auto low = static_cast<char>(static_cast<unsigned char>(0xA6 + (c - 'A')));
            // Only the last of the four UTF-8 bytes changes: A gives 0xA6 and Z gives 0xA6 + 25 =
            // 0xBF, the highest continuation byte, so the first three bytes hold for the whole
            // alphabet.
            letters.speechMainDetials.push_back({std::string(1, c), std::string("\xF0\x9F\x87") + low});
        }
        return SpeechMainData{{letters}};
    }();
    return data;
}

// Each letter's tiles, one per colour, named by the letter; a colour's card is drawn once.
std::vector<engine::SpritePtr> TileSprites() {
    // The list runs colour by colour, A to Z within each, so a tile's index is colour * 26 +
    // letter. C in the second colour is at 26 + 2 = 28, and five colours give 130 sprites.
    std::vector<engine::SpritePtr> sprites;
    const int px = CurrentLayout().tilePixels;
    for (const Color& colour : WordplayTable::kLetterColours) {
        const engine::SpritePtr card =
            Shape(engine::ShapeKind::RoundedRectangle, px, px, colour, 26, Darker(colour, 0.7f), 5);
        // The 26 sprites of a colour share one card texture and differ only in name; the letter
        // itself is drawn separately by LetterFigure. At 100 pixels a unit a 110-pixel card is 1.1
        // units wide, matching the collider in MakeTile and the manager's slotWidth.
        for (char c = 'A'; c <= 'Z'; ++c)
            sprites.push_back(engine::Sprite::Create(card->GetTexture(), {0.5f, 0.5f}, 100.0f, std::string(1, c)));
    }
    return sprites;
}

// Draws the item's name as outlined white text; the regional letter stored beside it in the table
// is not used here.
engine::GameObject* LetterFigure(engine::Transform* parent, const SpeechMainDetials& item) {
    engine::TextStyle style;
    style.pixelSize = CurrentLayout().letterPixels;
    style.color = Color::White();
    style.bold = true;
    style.outlineColor = {0.2f, 0.15f, 0.15f, 0.6f};
    style.outlineWidth = 3;
    auto* figure = engine::GameObject::Create("Letter_" + item.name, parent);
    AddSprite(figure, engine::ArtKit::Current().Text(item.name, style), 3);
    return figure;
}

engine::GameObject* MakeSlot(engine::Transform* parent) {
    auto* slot = engine::GameObject::Create("Slot", parent);
    // The translucent tint belongs to the renderer, so it is in place before the slot has a
    // sprite, and whatever sprite it is given later shows as a faint shadow.
    AddSprite(slot, nullptr, kSlotOrder)->SetColor(WordplayTable::kSlotShade);
    slot->AddComponent<WordPlayGame::ShadowObject>();
    return slot;
}

engine::GameObject* MakeTile(engine::Transform* parent) {
    auto* tile = engine::GameObject::Create("Tile", parent);
    AddSprite(tile, nullptr, WordPlayGame::ColoredObject::SORT_UNSOLVED);
    // The collider is sized from the layout because the tile has no sprite yet to measure: 1.1
    // units in landscape, 1.14 in portrait.
    const float side = static_cast<float>(CurrentLayout().tilePixels) / 100.0f;
    auto* collider = tile->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({side, side});
    // The tile pops in from nothing: it can be picked up once it has grown.
    collider->SetEnabled(false);
    // The letter gets its own child object, so it moves and scales with the tile while the tile's
    // renderer keeps the card alone.
    auto* figureParent = engine::GameObject::Create("Figure", tile->GetTransform());
    auto* drag = tile->AddComponent<WordPlayGame::ColoredObject>();
    drag->parent = figureParent->GetTransform();
    return tile;
}

// The gift box: a body, a ribbon, a lid with a bow; skins colour the body and lid, the animation lifts
// the lid off.
WordPlayGame::UpdateBoxView* BuildBox(engine::Transform* root, const WordplayTable::Layout& layout) {
    auto& art = engine::ArtKit::Current();
    auto* box = engine::GameObject::Create("GiftBox", root);
    box->GetTransform()->SetPosition(layout.box);
    // The child names Base, Ribbon, Lid and Bow are the keys that the skins and the animation
    // tracks below use, so a rename has to be made in both places.
    auto* base = engine::GameObject::Create("Base", box->GetTransform());
    AddSprite(base, nullptr, kBoxOrder);
    auto* ribbon = engine::GameObject::Create("Ribbon", box->GetTransform());
    AddSprite(ribbon, nullptr, kBoxOrder + 1);
    auto* lid = engine::GameObject::Create("Lid", box->GetTransform());
    // This resting place equals the first position key of the opening clip; if the two differed,
    // the lid would jump as the clip began.
    lid->GetTransform()->SetLocalPosition({0, 0.86f, 0});
    AddSprite(lid, nullptr, kBoxOrder + 2);
    // The bow hangs from the lid rather than the box, so it flies off with the lid and needs no
    // track of its own.
    auto* bow = engine::GameObject::Create("Bow", lid->GetTransform());
    bow->GetTransform()->SetLocalPosition({0, 0.45f, 0});
    AddSprite(bow, nullptr, kBoxOrder + 3);

    auto* figure = box->AddComponent<engine::SkeletalFigure>();
    const Color gold{1.0f, 0.84f, 0.30f, 1};
    // The base skin holds only the parts that look the same in every colour. The body and lid stay
    // without a picture until one of the coloured skins is added.
    engine::FigureSkin baseSkin("box-base");
    baseSkin.Set("Ribbon", Shape(engine::ShapeKind::RoundedRectangle, 40, 150, gold, 6))
        .Set("Bow", art.Emoji(kBowEmoji, 110));
    figure->AddSkin(baseSkin);
    // Names and colours are parallel arrays matched by index, so a new skin needs an entry in
    // both. The prefix is the same for every colour: the second skin is called
    // GreenSkin/PurpleSkin.
    for (std::size_t i = 0; i < std::size(WordplayTable::kGiftSkins); ++i) {
        const Color colour = WordplayTable::kGiftColours[i];
        engine::FigureSkin skin(std::string("GreenSkin/") + WordplayTable::kGiftSkins[i]);
        skin.Set("Base", Shape(engine::ShapeKind::RoundedRectangle, 200, 150, colour, 18, Darker(colour, 0.7f), 5))
            .Set("Lid", Shape(engine::ShapeKind::RoundedRectangle, 232, 54, Darker(colour, 0.85f), 14,
                              Darker(colour, 0.6f), 5));
        figure->AddSkin(skin);
    }
    // In half a second the lid rises from 0.86 to 2.0, drifts 0.45 sideways and tilts by 28
    // degrees. Both tracks end at 0.5, so the movement and the tilt finish together.
    figure->AddAnimationClip(std::make_shared<engine::AnimationClip>(
        WordPlayGame::UpdateBoxView::kOpenAnimation,
        std::vector{engine::AnimationTrack::Position("Lid", {{0.0, {0, 0.86f, 0}}, {0.5, {0.45f, 2.0f, 0}}}),
                    engine::AnimationTrack::Rotation("Lid", {{0.0, 0.0f}, {0.5, -28.0f}})},
        false));
    figure->initialSkin = "box-base";
    auto* view = box->AddComponent<WordPlayGame::UpdateBoxView>();
    view->skeletonAnimation = figure;
    box->SetActive(false);
    return view;
}

// The revealed picture: a glow behind, and each word's picture as a skin of its own.
WordPlayGame::UpdateImagesView* BuildReveal(engine::Transform* root, const WordplayTable::Layout& layout) {
    auto& art = engine::ArtKit::Current();
    auto* reveal = engine::GameObject::Create("RevealedPicture", root);
    // The reveal shares the box's position, so the picture seems to come out of the box; the
    // higher sorting order is what puts it in front.
    reveal->GetTransform()->SetPosition(layout.box);
    auto* glow = engine::GameObject::Create("Glow", reveal->GetTransform());
    AddSprite(glow, nullptr, kRevealOrder);
    auto* picture = engine::GameObject::Create("Picture", reveal->GetTransform());
    AddSprite(picture, nullptr, kRevealOrder + 1);

    auto* figure = reveal->AddComponent<engine::SkeletalFigure>();
    engine::FigureSkin base("skin-base");
    // The glow is 40 pixels wider than the picture, which leaves a rim of 20 on each side: 340
    // against 300 in landscape.
    const int glowPixels = layout.revealPixels + 40;
    base.Set("Glow", Shape(engine::ShapeKind::Circle, glowPixels, glowPixels, {1, 0.97f, 0.75f, 0.9f}));
    figure->AddSkin(base);
    // Each skin is keyed by the word exactly as the table writes it, spaces included, as in
    // ObectList/Ice Cream. The prefix is part of the key, so its spelling must match wherever the
    // skin is looked up.
    for (const WordplayTable::Word& word : WordplayTable::kWords)
        figure->AddSkin(engine::FigureSkin(std::string("ObectList/") + word.name)
                            .Set("Picture", art.Emoji(word.emoji, layout.revealPixels)));
    // Both tracks end on the values they start with, so the dance can repeat without a jerk: the
    // picture leans 10 degrees one way, then the other, and is highest at the half-second.
    figure->AddAnimationClip(std::make_shared<engine::AnimationClip>(
        WordPlayGame::UpdateImagesView::kDanceAnimation,
        std::vector{
            engine::AnimationTrack::Rotation("Picture", {{0.0, 0.0f}, {0.25, 10.0f}, {0.75, -10.0f}, {1.0, 0.0f}}),
            engine::AnimationTrack::Position("Picture", {{0.0, {0, 0, 0}}, {0.5, {0, 0.25f, 0}}, {1.0, {0, 0, 0}}})},
        true, 1.0));
    figure->initialSkin = "skin-base";
    auto* view = reveal->AddComponent<WordPlayGame::UpdateImagesView>();
    view->skeletonAnimation = figure;
    // Starts at the small size that Build also gives the manager as revealHiddenScale; the shared
    // constant keeps the first reveal from starting at a different size than later ones.
    reveal->GetTransform()->SetLocalScale({kRevealHidden, kRevealHidden, kRevealHidden});
    reveal->SetActive(false);
    return view;
}

engine::ParticleSystem* BuildTrail(engine::Transform* root) {
    auto* trail = engine::GameObject::Create("Trail", root);
    auto* system = trail->AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& s = system->settings;
    // Thirty stars a second living at most 0.6 seconds keeps about 18 alive at once, so the trail
    // stays short behind whatever it follows.
    s.duration = 1;
    s.rateOverTime = 30;
    s.startLifetime = {0.3f, 0.6f};
    s.startSpeed = {0.2f, 0.6f};
    s.startSize = {0.12f, 0.24f};
    s.shape.kind = engine::EmitterShapeKind::Circle;
    s.shape.radius = 0.15f;
    // The gradient is white throughout and only its alpha falls, so the stars fade out without
    // losing their yellow.
    s.colorOverLifetime = engine::ColorGradient{{0.0f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    s.sprite = Shape(engine::ShapeKind::Star, 32, 32, {1, 0.85f, 0.3f, 1});
    s.sortingOrder = kTrailOrder;
    trail->SetActive(false);
    return system;
}

std::shared_ptr<AudioComponentData> Sounds() {
    auto data = std::make_shared<AudioComponentData>();
    // The title and cheer voices have a null fallback, so no substitute tone stands in for a
    // spoken line.
    data->AddClip("Wordplay", AudioController::VoiceOr(WordplayTable::kTitleVoice, nullptr));
    data->AddClip("OnClick", InstrumentSounds::Tap("Wordplay/OnClick"));
    data->AddClip("BoxOpen", InstrumentSounds::Chime("Wordplay/BoxOpen"));
    data->AddClip("Cheer", AudioController::VoiceOr(WordplayTable::kCheerVoice, nullptr));
    // The clip names are the bare letters, the same strings that name the letter table's items and
    // the tile sprites, so one letter string serves for all three.
    for (char c = 'A'; c <= 'Z'; ++c) data->AddClip(std::string(1, c), PraiseClips::ForLetter(c));
    return data;
}

std::vector<WordPlayManager::Clip> PositionClips() {
    std::vector<WordPlayManager::Clip> clips;
    // The ten keys yield ten clips in order, enough for Strawberry, the longest word in the table.
    for (const int key : kPositionKeys) {
        const std::string name = "Wordplay/Pop" + std::to_string(key);
        // The fallback tone is made at the frequency of the same key, so the pops still climb the
        // scale when the instrument note cannot be had.
        clips.push_back(InstrumentSounds::OrTone(
            InstrumentSounds::Note(name, engine::InstrumentSynth::Program(kXylophone), key, 0.35), name,
            engine::InstrumentSynth::KeyFrequency(key), 0.3));
    }
    return clips;
}

}  // namespace

void WordplayScene::Build() {
    const WordplayTable::Layout& layout = CurrentLayout();
    SceneStage stage = SceneStage::Build(kName, WordplayTable::kSky);
    engine::Transform* root = stage.root->GetTransform();
    auto& art = engine::ArtKit::Current();

    auto* sounds = engine::GameObject::Create("AudioController", root)->AddComponent<AudioController>();
    sounds->audioData = Sounds();

    auto* backdrop = engine::GameObject::Create("PictureBack", root);
    backdrop->GetTransform()->SetPosition(layout.picture);
    // The white disc is 60 pixels wider than the picture, a margin of 30 all round, and is drawn
    // one order below it.
    const int backPixels = layout.picturePixels + 60;
    AddSprite(backdrop, Shape(engine::ShapeKind::Circle, backPixels, backPixels, {1, 1, 1, 0.85f}), kPictureOrder - 1);
    auto* mainImage = engine::GameObject::Create("MainImage", root);
    mainImage->GetTransform()->SetPosition(layout.picture);
    auto* mainRenderer = AddSprite(mainImage, nullptr, kPictureOrder);
    mainImage->AddComponent<wordplaymainobject>();
    mainImage->SetActive(false);

    auto* panel = engine::GameObject::Create("Letters", root);
    auto* confetti = engine::GameObject::Create("ConfettiPos", root);
    confetti->GetTransform()->SetPosition(layout.box);

    auto* managerObject = engine::GameObject::Create("WordPlayManager", root);
    // Switched off before the component is added, so the manager cannot start running while its
    // tables, views and factories are still unset.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<WordPlayManager>();
    manager->_audioSource = engine::AudioSource::FindOrAddQuiet(*managerObject);
    manager->audioController = sounds;
    manager->slotTemplateY = layout.slotTemplateY;
    manager->slotWidth = static_cast<float>(layout.tilePixels) / 100.0f;
    manager->boxScale = layout.boxScale;
    manager->tileBelow = layout.tileBelow;
    // The tile and figure factories read CurrentLayout each time they are called, whereas
    // slotWidth and the sprites below keep the layout chosen during Build.
    manager->makeSlot = &MakeSlot;
    manager->makeTile = &MakeTile;
    manager->makeFigure = &LetterFigure;
    manager->mainImage = mainRenderer;
    manager->parentPanel = panel->GetTransform();
    manager->sprites = TileSprites();
    manager->clips = PositionClips();
    manager->alphabetsData = &Letters();
    manager->confettiPos = confetti->GetTransform();
    // Each word's picture is drawn here at the main picture's size and again in BuildReveal at the
    // reveal's size; the name ties the entry to its reveal skin.
    for (const WordplayTable::Word& word : WordplayTable::kWords) {
        manager->allDataProperties.push_back(
            {word.name, AudioController::VoiceOr(word.voice, nullptr), art.Emoji(word.emoji, layout.picturePixels)});
    }
    manager->boxView = BuildBox(root, layout);
    manager->targetImageView = BuildReveal(root, layout);
    // Both places are offsets from the box: in landscape, with the box at 1.2, the picture starts
    // at a height of 1.1 and is shown at 0.9, growing from 0.55 to full size.
    manager->revealHome = layout.box + Vector3{0, -0.1f, 0};
    manager->revealShown = layout.box + Vector3{0, -0.3f, 0};
    manager->revealScale = 1.0f;
    manager->revealHiddenScale = kRevealHidden;
    manager->trailEffect = BuildTrail(root);

    manager->backbutton = SceneKit::BackButton(stage.canvas);
    engine::Button* skip = SceneKit::RoundButton("Next", stage.canvas, kNextEmoji, layout.skipAnchor, layout.skipPlace);
    // The handler holds a Ref and tests it at each press, so a press that arrives after the
    // manager is gone does nothing.
    const engine::Ref<WordPlayManager> ref(manager);
    skip->OnClick().Add([ref] {
        if (ref) ref->Next();
    });
    manager->next = skip->GetGameObject();
    // Shown once the tiles are up.
    skip->GetGameObject()->SetActive(false);

    // The shared systems go in before the manager is activated, so they are already in the scene
    // when it starts.
    SceneSystems::Place(root);
    managerObject->SetActive(true);
    stage.root->SetActive(true);
}
