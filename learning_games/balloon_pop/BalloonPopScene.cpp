/*
 * Builds the whole balloon pop screen in code: the game area with balloons, cage and target, the
 * menu area with its panorama and category cards, and the sounds. Build makes the manager and the
 * menu first, then passes them to helpers that create objects and store references in them.
 * Balloons, option tiles and caged animals are handed over as templates to be instantiated later.
 * Sibling order decides what is drawn on top, so the order of the calls matters as well as their
 * content. The root is switched on last, when the wiring is complete.
 */
#include "learning_games/balloon_pop/BalloonPopScene.h"

#include <memory>
#include <string>
#include <vector>

#include "activity_framework/SceneSystems.h"
#include "engine/render/Screen.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "learning_games/balloon_pop/Balloon.h"
#include "learning_games/balloon_pop/BalloonManager.h"
#include "learning_games/balloon_pop/BalloonMenuItem.h"
#include "learning_games/balloon_pop/BalloonPopTable.h"
#include "learning_games/balloon_pop/BalloonPopEffects.h"
#include "learning_games/balloon_pop/BalloonPopTutorial.h"
#include "learning_games/balloon_pop/MenuAreaManager.h"
#include "learning_games/balloon_pop/OptionType.h"
#include "learning_games/shell/ParticleManagers.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using engine::Color;
using engine::Vector2;
using Data = BalloonPopTable;
using ClipPtr = std::shared_ptr<const engine::AudioClip>;

// The canvas size the layout is written for. kPark and kRise below rest on half its height, 360,
// so a change here has to be carried over to them.
constexpr Vector2 kReference{1280, 720};
constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr Color kInk{0.20f, 0.22f, 0.45f, 1};
constexpr Color kGrass{0.50f, 0.80f, 0.40f, 1};
constexpr Color kHill{0.42f, 0.72f, 0.36f, 1};
constexpr Color kBars{0.45f, 0.33f, 0.22f, 1};
constexpr float kCageSize = 190;

// Stand-ins until recorded voices exist: a short tune per word, pitched by the word.
double PitchOf(const std::string& word) {
    unsigned sum = 0;
    // Unsigned arithmetic wraps, so a long word is still well defined, and the cast gives bytes
    // above 127 the same value whether char is signed or not. "Hi" gives 72 * 31 + 105 = 2337, and
    // 2337 % 500 = 337 makes a pitch of 637. The result lies between 300 and 799, and two words
    // may share a pitch.
    for (char c : word) sum = sum * 31 + static_cast<unsigned char>(c);
    return 300.0 + static_cast<double>(sum % 500);
}
// The name both names the clip and sets its pitch, so the same name gives the same tune again.
ClipPtr Tune(const std::string& name, int notes = 3) {
    const double pitch = PitchOf(name);
    std::vector<SoundSynth::Note> tune;
    // Notes alternate between the base pitch and one a fifth higher in frequency: a base of 400
    // gives 400, 480, 400.
    for (int i = 0; i < notes; ++i) tune.push_back({pitch * (1.0 + 0.2 * (i % 2)), 0.5});
    return SoundSynth::Melody(name, tune, 0.16, 0.5f);
}
// Falls back to a tune when the clip is null; the tune is not made otherwise.
ClipPtr Or(ClipPtr clip, const std::string& name) { return clip ? clip : Tune(name); }

engine::SpritePtr LabelSprite(const char* label, int pixels) {
    engine::TextStyle style;
    style.pixelSize = pixels;
    style.bold = true;
    style.color = kInk;
    style.outlineColor = Color::White();
    style.outlineWidth = 4;
    return engine::ArtKit::Current().Text(label, style, std::string("BalloonPop/") + label);
}

// Letters and numbers are drawn as text, colours as a plain circle, and the other categories as
// emoji. A new category type therefore gets the emoji path unless it is given a branch here.
engine::SpritePtr AnswerSprite(const Data::Category& category, const Data::Answer& answer, int pixels) {
    auto& art = engine::ArtKit::Current();
    if (category.type == ItemType::ALPHABET || category.type == ItemType::NUMBER)
        return LabelSprite(answer.label, pixels);
    if (category.type == ItemType::COLOR) {
        engine::ShapeStyle blob;
        blob.kind = engine::ShapeKind::Circle;
        blob.width = blob.height = pixels;
        blob.fill = Color::White();  // tinted with the answer's colour where it shows
        blob.outline = Color(1, 1, 1, 1);
        return art.Shape(blob, std::string("BalloonPop/Colour/") + answer.name);
    }
    return art.Emoji(answer.emoji, pixels, answer.name);
}

// Draws the picture and makes the clip for every answer of every category up front, so a category
// can open without building any of them.
std::map<ItemType, std::vector<AnswerType>> Answers() {
    std::map<ItemType, std::vector<AnswerType>> all;
    for (const auto& category : Data::kCategories) {
        // Creates the list on first use. Two table rows of the same type would add to one list
        // rather than replace it.
        auto& list = all[category.type];
        for (const auto& answer : category.answers) {
            AnswerType a;
            a.text = answer.label;
            a.sprite = AnswerSprite(category, answer, Data::kPicturePixels);
            // The fallback tune is an argument, so it is made for each answer whether or not a
            // recorded voice is found.
            a.audioClip = AudioController::VoiceOr(answer.name, Tune(std::string("Say") + answer.name));
            a.colorOfSprite = answer.color;
            list.push_back(a);
        }
    }
    return all;
}

engine::GameObject* Stretched(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::RectTransform::CreateObject(name, parent);
    engine::RectTransform::Of(object)->StretchToParent();
    return object;
}

// Fills the part of the parent between two anchors given as fractions of its size. The zero
// offsets put the edges exactly on the anchors, so the block follows the parent when it is
// resized.
engine::Image* Block(const std::string& name, engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                     Color color) {
    engine::GameObject* object = engine::RectTransform::CreateObject(name, parent);
    auto* rect = engine::RectTransform::Of(object);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    // Scenery must not catch taps meant for what lies around it.
    image->SetRaycastTarget(false);
    return image;
}

// The balloon: a tinted body on a string with its picture, parked and shrunk until launched.
engine::GameObject* BuildBalloon(engine::Transform* parent, const std::vector<engine::SpritePtr>& decoys,
                                 const std::vector<ClipPtr>& selected, const std::vector<ClipPtr>& random,
                                 ClipPtr burst, engine::SpritePtr shine, float rise, float park) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* root = SceneKit::Object("Balloon", parent, {0.5f, 0.5f}, {0, 0}, Data::kBalloonSize);
    // Kept off while the parts are made and wired, so the Balloon component does not wake before
    // its images, clips and heights are set. It is switched on just before it is returned.
    root->SetActive(false);
    auto* balloon = root->AddComponent<Balloon>();
    engine::ShapeStyle string;
    string.width = 3;
    string.height = 70;
    string.fill = Color(0.4f, 0.4f, 0.4f, 1);
    string.cornerRadius = 1;
    // Made before the body so that it lies behind it. The 70 unit string is centred at -110 and so
    // runs from -75 down to -145.
    SceneKit::Picture("String", root->GetTransform(), art.Shape(string, "BalloonPop/String"), kMiddle, {0, -110})
        ->SetRaycastTarget(false);
    engine::ShapeStyle body;
    body.kind = engine::ShapeKind::Circle;
    body.width = static_cast<int>(Data::kBalloonSize.x);
    body.height = static_cast<int>(Data::kBalloonSize.y);
    // White, so that a tint laid over it shows as the tint's own colour.
    body.fill = Color(1, 1, 1, 1);
    engine::Image* bodyImage =
        SceneKit::Picture("Body", root->GetTransform(), art.Shape(body, "BalloonPop/Body"), kMiddle, {0, 0});
    engine::ShapeStyle shineSpot;
    shineSpot.kind = engine::ShapeKind::Circle;
    shineSpot.width = 22;
    shineSpot.height = 34;
    shineSpot.fill = Color(1, 1, 1, 0.55f);
    SceneKit::Picture("Shine", bodyImage->GetTransform(), art.Shape(shineSpot, "BalloonPop/Shine"), kMiddle, {-34, 40})
        ->SetRaycastTarget(false);
    // Picture and label share this holder, so both can be hidden or moved through one object,
    // which the balloon keeps as answerObjects.
    engine::GameObject* answers =
        SceneKit::Object("Answer", bodyImage->GetTransform(), kMiddle, {0, 0},
                         {static_cast<float>(Data::kPicturePixels), static_cast<float>(Data::kPicturePixels)});
    auto* picture = answers->AddComponent<engine::Image>();
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    engine::Text* label = SceneKit::StretchedLabel("Text", answers->GetTransform(), "", {48, kInk});
    // Picture and label fill the same spot, so the balloon starts with the picture alone showing.
    label->SetEnabled(false);
    // The button sits on the body, whose image takes the taps. The string, the shine and the
    // picture have their raycasts turned off so they neither block the body nor widen the target.
    auto* button = bodyImage->GetGameObject()->AddComponent<engine::Button>();
    // A plain pointer is enough here: the button is part of the balloon's own object tree and goes
    // when the balloon does.
    button->OnClick().Add([balloon] { balloon->OnBalloonClicked(); });

    balloon->balloonImage = bodyImage;
    balloon->objectImage = picture;
    balloon->text = label;
    balloon->answerObjects = answers;
    balloon->randomColor.assign(Data::kBalloonColors.begin(), Data::kBalloonColors.end());
    balloon->extraImanges = decoys;
    balloon->selectedAudios = selected;
    balloon->randomAudios = random;
    balloon->balloonBrust = burst;
    balloon->shineEffect = shine;
    balloon->audioSource = root->AddComponent<engine::AudioSource>();
    // Both heights come from outside, so the balloon itself knows nothing of the screen's size.
    balloon->riseTo = rise;
    balloon->parkAt = park;
    root->SetActive(true);
    return root;
}

engine::GameObject* BuildOption(engine::Transform* parent) {
    auto& art = engine::ArtKit::Current();
    engine::Image* tile = SceneKit::Picture(
        "Option", parent, SceneKit::RoundedRect("BalloonPop/Tile", {84, 84}, Color(1, 1, 1, 1), 20), kMiddle, {0, 0});
    // Unlike a balloon, the tile is returned still switched off, so whoever instantiates it has to
    // turn it on after filling it in.
    tile->GetGameObject()->SetActive(false);
    auto* option = tile->GetGameObject()->AddComponent<OptionType>();
    engine::GameObject* holder = SceneKit::Object("Picture", tile->GetTransform(), kMiddle, {0, 0}, {64, 64});
    auto* image = holder->AddComponent<engine::Image>();
    // Keeps pictures of different shapes undistorted inside the 64 by 64 holder.
    image->SetPreserveAspect(true);
    option->image = image;
    option->text = SceneKit::StretchedLabel("Text", tile->GetTransform(), "", {44, kInk});
    (void)art;
    return tile->GetGameObject();
}

// Serves both the animal in the game's cage and the ones in the menu's panorama. The animal has a
// sound source of its own, which stays silent until it is played.
engine::GameObject* BuildCagedAnimal(engine::Transform* parent, const char* emoji) {
    auto& art = engine::ArtKit::Current();
    engine::Image* animal = SceneKit::Picture("CagedAnimal", parent, art.Emoji(emoji, 140), kMiddle, {0, -10});
    animal->SetRaycastTarget(false);
    auto* voice = animal->GetGameObject()->AddComponent<engine::AudioSource>();
    voice->SetPlayOnAwake(false);
    // The pitch follows the bytes of the emoji, so an animal sounds the same each time it is
    // built.
    voice->SetClip(Tune(std::string("Animal") + emoji, 2));
    return animal->GetGameObject();
}

// The cage's bars, drawn over the animal.
engine::GameObject* BuildCage(engine::Transform* parent) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* cage = SceneKit::Object("BaseCage", parent, kMiddle, {0, 0}, {kCageSize, kCageSize});
    engine::ShapeStyle bar;
    bar.width = 10;
    bar.height = static_cast<int>(kCageSize);
    bar.fill = kBars;
    bar.cornerRadius = 4;
    const auto barSprite = art.Shape(bar, "BalloonPop/Bar");
    for (int i = 0; i < 6; ++i) {
        // The first and last centres lie 5 in from the edges, half a bar's width, so the outer
        // bars end flush with the cage. For a size of 190 the bars stand 36 apart, at -90, -54,
        // -18, 18, 54 and 90.
        SceneKit::Picture("Bar" + std::to_string(i), cage->GetTransform(), barSprite, kMiddle,
                          {-kCageSize / 2 + 5 + i * (kCageSize - 10) / 5, 0})
            ->SetRaycastTarget(false);
    }
    engine::ShapeStyle rail = bar;
    // At 210 wide the rails stick out 10 units past the bars on either side.
    rail.width = static_cast<int>(kCageSize) + 20;
    rail.height = 16;
    const auto railSprite = art.Shape(rail, "BalloonPop/Rail");
    SceneKit::Picture("Top", cage->GetTransform(), railSprite, kMiddle, {0, kCageSize / 2})->SetRaycastTarget(false);
    SceneKit::Picture("Bottom", cage->GetTransform(), railSprite, kMiddle, {0, -kCageSize / 2})
        ->SetRaycastTarget(false);
    return cage;
}

// Heights are measured from the middle of the container, where the bottom edge is -360. The
// result, -480, is the same depth as the spawn points, which hang 120 below the bottom edge.
constexpr float kPark = -360 - 120;  // below the bottom edge at the reference height
constexpr float kRise = 360 + 200;   // past the top edge

// A sound source of its own under the managers' object.
engine::AudioSource* Source(engine::GameObject* managers, const char* name) {
    auto* source = engine::GameObject::Create(name, managers->GetTransform())->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

// The game area: grass, a cloud and the points the balloons rise from.
engine::GameObject* BuildGameArea(engine::Transform* canvas, BalloonManager* manager) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* game = Stretched("GameArea", canvas);
    Block("Grass", game->GetTransform(), {0, 0}, {1, 0.16f}, kGrass);
    SceneKit::Picture("Cloud", game->GetTransform(), art.Emoji("\xE2\x98\x81\xEF\xB8\x8F", 160), {0.3f, 0.75f}, {0, 0})
        ->SetRaycastTarget(false);
    // Made after the grass and the cloud, so balloons rise in front of both.
    engine::GameObject* container = Stretched("BalloonContainer", game->GetTransform());
    manager->balloonContainer = engine::RectTransform::Of(container);
    for (std::size_t i = 0; i < Data::kSpawnAnchors.size(); ++i) {
        // The horizontal place is a fraction of the width and the vertical one a fixed 120 below
        // the bottom edge, so balloons start out of sight whatever the canvas width.
        engine::GameObject* point = SceneKit::Object("SpawnPoint" + std::to_string(i), container->GetTransform(),
                                                     {Data::kSpawnAnchors[i], 0}, {0, -120}, {10, 10});
        // Kept in table order, so an index into this list is also an index into kSpawnAnchors.
        manager->balloonSpawnPoints.emplace_back(point->GetTransform());
    }
    return game;
}

// The cage hangs on its rope at the right; the freed animal walks to the grass below it.
void BuildCageRope(engine::GameObject* game, BalloonManager* manager, const Data::Layout& layout) {
    auto& art = engine::ArtKit::Current();
    // Cage, rope line and animal slot are children of this object, so moving it moves them
    // together.
    engine::GameObject* rope = SceneKit::Object("CageRope", game->GetTransform(), {layout.cageX, 1}, {0, layout.cageY},
                                                {kCageSize, kCageSize});
    engine::ShapeStyle line;
    line.width = 6;
    line.height = 700;
    line.fill = Color(0.55f, 0.42f, 0.30f, 1);
    line.cornerRadius = 2;
    // The line is 700 long and its centre is 95 + 350 = 445 above the middle of the cage, so its
    // lower end meets the cage's top edge at 95. The great length keeps the upper end off the
    // screen as the cage comes down or goes up.
    SceneKit::Picture("Rope", rope->GetTransform(), art.Shape(line, "BalloonPop/Rope"), kMiddle,
                      {0, kCageSize / 2 + 350})
        ->SetRaycastTarget(false);
    // Made before the bars, so an animal placed in it is drawn behind them. Swapping the two steps
    // would put the animal in front of its cage.
    engine::GameObject* cageInside = SceneKit::Object("OptionCage", rope->GetTransform(), kMiddle, {0, 0}, {10, 10});
    manager->OptionCage = cageInside->GetTransform();
    manager->BaseCage = BuildCage(rope->GetTransform());
    manager->CageRope = rope->GetTransform();
    // A child of the game area and not of the rope, so it stays on the ground when the rope moves.
    manager->AnimalTarget =
        SceneKit::Object("AnimalTarget", game->GetTransform(), {layout.cageX, 0}, {0, 110}, {10, 10})->GetTransform();
    for (const char* emoji : Data::kCagedAnimals) {
        // Each template captures its own emoji pointer by value, so it does not depend on the loop
        // variable after the loop.
        manager->AnimalAnimation.push_back(std::make_shared<const engine::Template>(
            "BalloonPop/CagedAnimal", [emoji](engine::Transform* parent) { return BuildCagedAnimal(parent, emoji); }));
    }
}

// The target: a bubble at the top left, and the category's answers along the top.
void BuildTarget(engine::GameObject* game, BalloonManager* manager, const Data::Layout& layout) {
    // A corner radius of 75 on a 150 square turns the tile into a circle.
    engine::Image* answerArea =
        SceneKit::Picture("AnswerArea", game->GetTransform(),
                          SceneKit::RoundedRect("BalloonPop/Answer", {150, 150}, Color(1, 1, 1, 0.95f), 75),
                          layout.answerAnchor, layout.answerAt);
    manager->answerAreaObject = answerArea->GetGameObject();
    engine::GameObject* answerPicture =
        SceneKit::Object("AnswerImage", answerArea->GetTransform(), kMiddle, {0, 0}, {110, 110});
    auto* answerImage = answerPicture->AddComponent<engine::Image>();
    answerImage->SetPreserveAspect(true);
    manager->currentAnswerImage = answerImage;
    // The label lies over the same bubble as the image, so one target can use either. Letters are
    // stored with both a text and a sprite, and the manager holds a reference to each part.
    manager->currentAnswerText = SceneKit::StretchedLabel("AnswerText", answerArea->GetTransform(), "", {80, kInk});
    engine::GameObject* options =
        SceneKit::Object("OptionArea", game->GetTransform(), {0.5f, 1}, {0, layout.optionsY}, {620, 96});
    // The row places the tiles but leaves their size alone, so they stay 84 by 84. Six of them
    // with gaps of 12 take 6 * 84 + 5 * 12 = 564 of the 620 units; a seventh would need 660 and
    // run past the row.
    auto* row = options->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    manager->optionArea = engine::RectTransform::Of(options);
    manager->optionAreaObject = options;
    // Lets the whole row be faded through one value instead of tile by tile.
    manager->optionAreaGroup = options->AddComponent<engine::CanvasGroup>();
    manager->optionPrefab = std::make_shared<const engine::Template>("BalloonPop/Option", &BuildOption);
    manager->answers = Answers();
}

// The effects: the particle managers and the showers.
void BuildEffects(engine::GameObject* game, BalloonManager* manager) {
    // Added after the cage and the target, so pops and showers are drawn over them.
    engine::GameObject* effects = Stretched("Particles", game->GetTransform());
    auto* emitter = effects->AddComponent<ParticleManagers>();
    // Pops are given this stretched layer as their parent, which keeps them apart from the
    // balloons in the hierarchy.
    emitter->parent = effects->GetTransform();
    emitter->Particles = BalloonPopEffects::Elements();
    manager->ActivateParticle =
        BalloonPopEffects::Shower("ActivateParticle", game->GetTransform(), "\xE2\xAD\x90", false);
    manager->FinishParticle = BalloonPopEffects::Shower("FinishParticle", game->GetTransform(), "", true);
    manager->SnowObject =
        BalloonPopEffects::Shower("SnowObject", game->GetTransform(), "\xE2\x9D\x84\xEF\xB8\x8F", false);
    manager->RainObject = BalloonPopEffects::Shower("RainObject", game->GetTransform(), "\xF0\x9F\x92\xA7", false);
    manager->CandyObject = BalloonPopEffects::Shower("CandyObject", game->GetTransform(), "\xF0\x9F\x8D\xAC", false);
}

// The game's sounds and the balloon template.
void BuildBalloons(engine::GameObject* managers, BalloonManager* manager) {
    auto& art = engine::ArtKit::Current();
    // Separate sources let a voice, a pop and a particle sound overlap, as each can hold and play
    // a clip of its own.
    manager->OptionAudio = Source(managers, "OptionAudio");
    manager->OptionAudio2 = Source(managers, "OptionAudio2");
    manager->PopAudioSource = Source(managers, "PopAudioSource");
    manager->ParticleAudioSource = Source(managers, "ParticleAudioSource");
    manager->popAudio = Or(InstrumentSounds::Pop("BalloonPop/Pop"), "BalloonPop/Pop");
    manager->setAudio = Or(InstrumentSounds::Chime("BalloonPop/Set"), "BalloonPop/Set");
    std::vector<engine::SpritePtr> decoys;
    for (const auto& decoy : Data::kDecoys) {
        // A decoy with no emoji still gets a sprite, a clear 4 by 4 dot that carries the decoy's
        // name. The list therefore keeps one entry for each table row, and the name can still be
        // read from the sprite.
        decoys.push_back(
            *decoy.emoji ? art.Emoji(decoy.emoji, Data::kPicturePixels, decoy.name)
                         : art.Shape(engine::ShapeStyle{engine::ShapeKind::Circle, 4, 4, Color::Clear()}, decoy.name));
    }
    std::vector<ClipPtr> selected;
    // The index is part of the name and so of the pitch, which keeps these tunes from all sounding
    // alike.
    for (int i = 0; i < Data::kSelectedAudioCount; ++i)
        selected.push_back(Tune("BalloonPop/Decoy" + std::to_string(i), 2));
    std::vector<ClipPtr> randoms{Tune("BalloonPop/Fun1", 2), Tune("BalloonPop/Fun2", 2)};
    ClipPtr burst = manager->popAudio;
    engine::ShapeStyle star;
    star.kind = engine::ShapeKind::Star;
    star.width = star.height = 320;
    star.fill = Color(1.0f, 0.92f, 0.4f, 0.8f);
    engine::SpritePtr shine = art.Shape(star, "BalloonPop/Glow");
    // Captures by value because the template is used after this function has returned. The lists
    // and shared pointers are copied into it, so all balloons built from it share the same sprites
    // and clips instead of making new ones.
    manager->balloonPrefab =
        std::make_shared<const engine::Template>("BalloonPop/Balloon", [=](engine::Transform* parent) {
            return BuildBalloon(parent, decoys, selected, randoms, burst, shine, kRise, kPark);
        });
}

// The menu area: the panorama of caged animals and the category buttons.
engine::GameObject* BuildMenuArea(engine::Transform* canvas, MenuAreaManager* menu, const Data::Layout& layout) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* menuArea = Stretched("MenuArea", canvas);
    engine::GameObject* view = Stretched("Panorama", menuArea->GetTransform());
    // The content is three screens wide, so without the mask it would be drawn beyond the view.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = engine::RectTransform::CreateObject("Content", view->GetTransform());
    auto* contentRect = engine::RectTransform::Of(content);
    // Anchored to the left edge over the full height, with the pivot on that edge: the width is
    // then the size delta, 3 * 1280 = 3840, and the zero height delta means as tall as the view.
    contentRect->SetAnchors({0, 0}, {0, 1});
    contentRect->SetPivot({0, 0.5f});
    contentRect->SetSizeDelta({3 * kReference.x, 0});
    Block("Hills", content->GetTransform(), {0, 0}, {1, 0.3f}, kHill);
    constexpr int kPanoramaCages = 6;
    for (int i = 0; i < kPanoramaCages; ++i) {
        // Centres the cages in six equal shares of the width: 320, 960 and so on up to 3520, with
        // 640 between neighbours. Those with an odd index hang 60 higher, so the row does not look
        // ruled.
        engine::GameObject* hang =
            SceneKit::Object("PanoramaCage" + std::to_string(i), content->GetTransform(),
                             {(i + 0.5f) / kPanoramaCages, 0.55f}, {0, (i % 2) * 60.0f}, {kCageSize, kCageSize});
        // The modulo starts the animals over when the table has fewer than six. The animal goes in
        // before the cage so that the bars cover it.
        BuildCagedAnimal(hang->GetTransform(),
                         Data::kCagedAnimals[static_cast<std::size_t>(i) % Data::kCagedAnimals.size()]);
        BuildCage(hang->GetTransform());
        SceneKit::Picture("Balloons", hang->GetTransform(), art.Emoji("\xF0\x9F\x8E\x88", 110), kMiddle,
                          {0, kCageSize / 2 + 60})
            ->SetRaycastTarget(false);
    }
    // The scroller needs both the strip it moves and the window it moves it in; with vertical
    // movement off, a drag shifts the panorama sideways only.
    scroll->SetContent(contentRect);
    scroll->SetViewport(engine::RectTransform::Of(view));
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    menu->Scroll = scroll;

    engine::GameObject* buttons =
        SceneKit::Object("Categories", menuArea->GetTransform(), {0.5f, 0}, {0, layout.cardsY}, layout.cardsSize);
    const int columns = layout.cardColumns;
    // Division rounded up, so a last row that is not full still counts: six cards in four columns
    // give (6 + 3) / 4 = 2 rows.
    const int rows = (static_cast<int>(Data::kCategories.size()) + columns - 1) / columns;
    for (std::size_t i = 0; i < Data::kCategories.size(); ++i) {
        const auto& category = Data::kCategories[i];
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        // The anchor is the centre of the card's cell, and subtracting from 1 puts row 0 at the
        // top. With three columns and two rows, card 4 falls in column 1 of row 1 and gets (0.5,
        // 0.25).
        const Vector2 anchor{(float(column) + 0.5f) / float(columns), 1 - (float(row) + 0.5f) / float(rows)};
        engine::Image* tile = SceneKit::Picture(
            category.name, buttons->GetTransform(),
            SceneKit::RoundedRect("BalloonPop/Category", {160, 140}, Color(1, 1, 1, 0.92f), 36), anchor, {0, 0});
        SceneKit::Picture("Icon", tile->GetTransform(), art.Emoji(category.buttonEmoji, 84), kMiddle, {0, 12})
            ->SetRaycastTarget(false);
        engine::Text* label = SceneKit::StretchedLabel("Label", tile->GetTransform(), category.name, {24, kInk});
        label->SetAlignment(engine::TextAnchor::LowerCenter);
        auto* item = tile->GetGameObject()->AddComponent<BalloonMenuItem>();
        // The click handler is passed the item and not a category, so this field is what ties a
        // card to its answers and must match the name and icon taken from the same row.
        item->itemType = category.type;
        auto* button = tile->GetGameObject()->AddComponent<engine::Button>();
        button->OnClick().Add([menu, item] { menu->OnItemClicked(item); });
        // Filled in table order, so a button's index is its category's index.
        menu->CategoryButtons.emplace_back(button);
    }
    engine::Button* menuBack = SceneKit::BackButton(menuArea->GetTransform(), "MenuBackButton");
    // The game area's back button calls the same handler, which gets no argument to say which one
    // was pressed.
    menuBack->OnClick().Add([menu] { menu->OnBackButtonClicked(); });
    return menuArea;
}

// The menu's voices, click and music.
void BuildMenuSounds(engine::GameObject* managers, MenuAreaManager* menu) {
    menu->audioSource = Source(managers, "MenuVoice");
    menu->ButtonClickAudio = Source(managers, "ButtonClickAudio");
    // The click has a source of its own, so a category's voice does not have to be cut off for it.
    menu->ButtonClickAudio->SetClip(Or(InstrumentSounds::Tap("BalloonPop/Click"), "BalloonPop/Click"));
    menu->AudioClipList = {AudioController::VoiceOr("BalloonPopIntro1", Or(InstrumentSounds::Chime("BalloonPop/Intro1"),
                                                                           "BalloonPop/Intro1")),
                           AudioController::VoiceOr("BalloonPopIntro2", Tune("BalloonPop/Intro2", 4))};
    // Clips are appended in table order. The list built from them below reads entries 0 to 5, so
    // the table needs at least six categories, and moving one in the table moves its voice as
    // well.
    for (const auto& category : Data::kCategories)
        menu->CategoryAudios.push_back(
            AudioController::VoiceOr(category.name, Tune(std::string("Category") + category.name)));
    // CategoryAudios in the order the category choice reads them: letters, numbers, colours, fruit, vegetables,
    // vehicles.
    menu->CategoryAudios = {menu->CategoryAudios[0], menu->CategoryAudios[1], menu->CategoryAudios[2],
                            menu->CategoryAudios[3], menu->CategoryAudios[4], menu->CategoryAudios[5]};
    auto* music = Source(managers, "BalloonPopBGMusic");
    const SoundSynth::Note tune[] = {{523, 1}, {659, 1}, {784, 1}, {659, 1}, {587, 1}, {698, 1}, {880, 2}, {0, 1}};
    music->SetClip(SoundSynth::Melody("BalloonPop/Music", tune, 0.3, 0.25f));
    // The melody is short, so it has to repeat to last through a visit.
    music->SetLoop(true);
    menu->BalloonPopBGMusic = music;
}

}  // namespace

void BalloonPopScene::Build() {
    // With no current screen, or a square one, the landscape layout is used. The choice is made
    // once, here, so turning the device later does not move what has already been placed.
    const auto* screen = engine::Screen::Current();
    const bool portrait = screen && screen->Height() > screen->Width();
    const Data::Layout& layout = portrait ? Data::kPortrait : Data::kLandscape;
    const SceneStage stage = SceneStage::Build(kName, Data::kSky, SceneStage::Overlay(0.5f, kReference));
    // Everything here is drawn by the overlay canvas; the camera only clears the sky.
    stage.camera->SetCullingMask(~engine::LayerMask::GetMask({"UI"}));
    engine::GameObject* root = stage.root;

    auto* managers = engine::GameObject::Create("Managers", root->GetTransform());
    auto* manager = managers->AddComponent<BalloonManager>();
    auto* menu = managers->AddComponent<MenuAreaManager>();
    // Manager and menu refer to each other, so both have to exist before either link is set.
    menu->balloonManager = manager;
    manager->menuAreaManager = menu;

    // The game area comes first because the helpers after it put their objects inside it. Their
    // order is also the stacking order: balloons, then cage, target and effects.
    engine::GameObject* game = BuildGameArea(stage.canvas, manager);
    BuildCageRope(game, manager, layout);
    BuildTarget(game, manager, layout);
    BuildEffects(game, manager);
    BuildBalloons(managers, manager);
    // Added last in the game area, so no balloon or shower covers it or takes its taps.
    engine::Button* gameBack = SceneKit::BackButton(game->GetTransform());
    gameBack->OnClick().Add([menu] { menu->OnBackButtonClicked(); });
    // Switched off once it is filled, so the screen opens on the menu.
    game->SetActive(false);

    menu->gameArea = game;
    menu->menuArea = BuildMenuArea(stage.canvas, menu, layout);
    // Placed on the canvas after both areas, so it can show above either of them.
    manager->tutorial = BalloonPopTutorial::Place(stage.canvas);
    BuildMenuSounds(managers, menu);

    SceneSystems::Place(root->GetTransform());
    // Comes after all the wiring, so components that wake with the root find their references set.
    // Anything added to this function that they depend on belongs above this line.
    root->SetActive(true);
}
