/*
 * Builds the animal feeding scene in code: the meadow, the animal's place, the food slots, the
 * buttons and the sounds, wired into one AnimalFeedManager. Build makes no animal itself; it gives
 * the manager one template per animal in AnimalFeedTable, and a template calls BuildAnimal when
 * the manager deals it. Food names tie the parts together, since sprites and voice clips take
 * theirs from the same table. The manager and the slots are wired before they are enabled, and the
 * root is activated last.
 */
#include "learning_games/animal_feed/AnimalFeedScene.h"

#include <memory>
#include <string>
#include <vector>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/state/LocalDataManager.h"
#include "learning_games/animal_feed/AnimalFeedTable.h"
#include "learning_games/animal_feed/AnimalFeedManager.h"
#include "learning_games/animal_feed/AnimalObject.h"
#include "learning_games/animal_feed/AnimalOptionButton.h"
#include "learning_games/animal_feed/BlinkAnimals.h"
#include "learning_games/shell/CanvasDrag.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using engine::Vector2;
using Data = AnimalFeedTable;

constexpr Vector2 kMiddle{0.5f, 0.5f};

using ClipPtr = std::shared_ptr<const engine::AudioClip>;

// Stand-ins until recorded voices exist: a short tune per name, pitched by the word.
ClipPtr Tune(const std::string& name, double pitch, int notes) {
    std::vector<SoundSynth::Note> tune;
    // The pitch steps through 1, 1.125 and 1.25 times the base and then starts over: four notes on
    // 400 give 400, 450, 500 and 400.
    for (int i = 0; i < notes; ++i) tune.push_back({pitch * (1.0 + 0.125 * (i % 3)), 0.5});
    return SoundSynth::Melody(name, tune, 0.18, 0.5f);
}

double PitchOf(const std::string& word) {
    unsigned sum = 0;
    // A hash, so a word gets the same pitch on each run, from 300 to 699. For "ab" the sum is 97 *
    // 31 + 98 = 3105, the remainder by 400 is 305 and the pitch is 605. A long word just wraps the
    // unsigned sum, and the cast keeps bytes above 127 from counting as negative.
    for (char c : word) sum = sum * 31 + static_cast<unsigned char>(c);
    return 300.0 + static_cast<double>(sum % 400);
}

ClipPtr OrTune(ClipPtr clip, const std::string& name, double pitch) { return clip ? clip : Tune(name, pitch, 3); }

std::shared_ptr<const AudioComponentData> Sounds() {
    auto data = std::make_shared<AudioComponentData>();
    auto add = [&](const char* tag, ClipPtr clip) {
        AudioComponent record;
        record.CustomTriggerTag = tag;
        // The chew in particular has to end, because the manager's Finish waits for it before
        // going on.
        record.DoLoop = false;
        record.ClipToPlay = std::move(clip);
        data->audioFiles.push_back(record);
    };
    add(AnimalFeedManager::kIntroTag,
        AudioController::VoiceOr(AnimalFeedManager::kIntroTag,
                                 OrTune(InstrumentSounds::Chime("AnimalFeed"), "AnimalFeed", 520)));
    std::vector<SoundSynth::Note> chew{{180, 0.5}, {0, 0.5}, {160, 0.5}, {0, 0.5}, {180, 0.5}, {0, 0.5}, {150, 0.5}};
    add(AnimalFeedManager::kChewTag, SoundSynth::Melody("Chew", chew, 0.12, 0.6f));
    add(AnimalFeedManager::kCheerTag, OrTune(InstrumentSounds::Cheer("Cheer"), "Cheer", 660));
    add(AnimalFeedManager::kClickTag, OrTune(InstrumentSounds::Tap("OnClick"), "OnClick", 880));
    return data;
}

std::vector<ClipPtr> FoodClips() {
    std::vector<ClipPtr> clips;
    std::vector<std::string> done;
    auto addFood = [&](const Data::Food& food) {
        const std::string name = food.name;
        // A food may stand in several rows, as one animal's own and as another's option. Its clips
        // are made once, since FindClip would return only the first of two with the same name.
        for (const auto& seen : done) {
            if (seen == name) return;
        }
        done.push_back(name);
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Found by clip name, which the spoken words share with their tags.
        clips.push_back(AudioController::VoiceOr(name, Tune(name, PitchOf(name), 2)));  // said on a wrong answer
        // The pitch comes from the name as written, not from the lower-case word: a name at 400
        // gets a two-note tune from 400 and an answer tune from 600, so the two sound different.
        clips.push_back(AudioController::VoiceOr(lower, Tune(lower, PitchOf(name) * 1.5, 4)));  // the right answer
    };
    for (const auto& animal : Data::kAnimals) {
        addFood(animal.food);
        for (const auto& option : animal.options) addFood(option);
    }
    return clips;
}

engine::SpritePtr FoodSprite(const Data::Food& food) {
    // The sprite carries the food's name, which the manager uses both to judge an answer and to
    // find the voice, so it must equal the name used in FoodClips.
    return engine::ArtKit::Current().Emoji(food.emoji, Data::kFoodPixels, food.name);
}

void PinToCorner(engine::Button* button, Vector2 corner, Vector2 offset) {
    auto* rect = engine::RectTransform::Of(button->GetGameObject());
    // Both anchors on one point keep the button's size fixed and tie it to that corner: {1, 1}
    // with {-80, -80} lies 80 left of and 80 below the top right.
    rect->SetAnchors(corner, corner);
    rect->SetAnchoredPosition(offset);
}

bool AdsShown() {
    auto* data = LocalDataManager::Instance();
    return data && data->IsHopscape && data->SaveData().IsAdAllowed();
}

}  // namespace

engine::GameObject* AnimalFeedScene::BuildAnimal(int index, engine::Transform* parent) {
    // Runs for each deal, not once per scene, so every round gets a fresh object. at() throws
    // std::out_of_range for an index outside the table.
    const Data::Animal& row = Data::kAnimals.at(static_cast<std::size_t>(index));
    auto& art = engine::ArtKit::Current();
    engine::GameObject* root =
        SceneKit::Object(row.name, parent, kMiddle, {0, 0},
                         {static_cast<float>(Data::kAnimalPixels), static_cast<float>(Data::kAnimalPixels)});
    root->SetActive(false);
    auto* animal = root->AddComponent<AnimalObject>();
    animal->chewSeconds = Data::kChewSeconds;

    engine::Image* bodyImage =
        SceneKit::Picture("Body", root->GetTransform(), art.Emoji(row.emoji, Data::kAnimalPixels), kMiddle, {0, 0});
    animal->body = bodyImage->GetTransform();
    animal->button = bodyImage->GetGameObject()->AddComponent<engine::Button>();

    // The mouth: a closed smile at rest, an open mouth with a chewing jaw while eating.
    const float size = static_cast<float>(Data::kAnimalPixels);
    // The mouth hangs under the body picture, so it follows the body's bob. Poses stays active
    // while the children below are swapped, and it serves as the place where food is dropped and
    // flies to.
    engine::GameObject* poses =
        SceneKit::Object("Poses", bodyImage->GetTransform(), kMiddle, {Data::kMouthOffset.x, Data::kMouthOffset.y},
                         {size * 0.3f, size * 0.2f});
    engine::ShapeStyle open;
    open.kind = engine::ShapeKind::Circle;
    open.width = static_cast<int>(size * 0.22f);
    open.height = static_cast<int>(size * 0.16f);
    open.fill = {0.45f, 0.1f, 0.15f, 1};
    open.outline = {0.25f, 0.05f, 0.08f, 1};
    open.outlineWidth = 4;
    engine::Image* eating = SceneKit::Picture("Eating", poses->GetTransform(), art.Shape(open), kMiddle, {0, 0});
    // The tongue is a child of Eating, so the chewing jaw squeezes it too. For an open mouth 64
    // high it is 21 high, by integer division, and sits 16 below the centre.
    engine::ShapeStyle tongue = open;
    tongue.width = open.width / 2;
    tongue.height = open.height / 3;
    tongue.fill = {0.95f, 0.45f, 0.5f, 1};
    tongue.outlineWidth = 0;
    tongue.outline = engine::Color::Clear();
    SceneKit::Picture("Tongue", eating->GetTransform(), art.Shape(tongue), kMiddle, {0, -open.height / 4.0f});
    animal->eatingPose = eating->GetGameObject();
    animal->jaw = eating->GetTransform();
    eating->GetGameObject()->SetActive(false);
    // No picture is added to this node, so at rest only the body's own face shows.
    engine::GameObject* rest = SceneKit::Object("Rest", poses->GetTransform(), kMiddle, {0, 0}, {1, 1});
    animal->restPose = rest;

    // Eyelids over the eyes, filled from the top for a blink.
    auto* blink = bodyImage->GetGameObject()->AddComponent<BlinkAnimals>();
    blink->EyeColor = row.fur;
    blink->EyeBlinkSpeed = Data::kEyeBlinkSpeed;
    blink->blinkEvery = Data::kBlinkEverySeconds;
    engine::ShapeStyle lid;
    lid.kind = engine::ShapeKind::Circle;
    lid.width = lid.height = static_cast<int>(size * Data::kLidSize);
    lid.fill = engine::Color::White();
    // Eye positions are fractions of the animal's size, mirrored about the middle: {0.1, 0.2} at a
    // size of 400 puts the lids at x -40 and 40, y 80. The x must be above zero for the two names
    // to differ.
    for (float x : {-row.eyes.x, row.eyes.x}) {
        engine::Image* eyelid = SceneKit::Picture(x < 0 ? "LeftLid" : "RightLid", bodyImage->GetTransform(),
                                                  art.Shape(lid), kMiddle, {x * size, row.eyes.y * size});
        eyelid->SetType(engine::Image::Type::Filled);
        eyelid->SetFillMethod(engine::Image::FillMethod::Vertical);
        eyelid->SetFillOrigin(static_cast<int>(engine::Image::OriginVertical::Top));
        eyelid->SetFillAmount(0);
        // The lids lie over the body, so they must not catch the taps meant for its button.
        eyelid->SetRaycastTarget(false);
        blink->BlinkControl.emplace_back(eyelid);
    }

    animal->mouthPlaceHolder = poses->GetTransform();
    animal->animalFood = FoodSprite(row.food);
    for (const auto& option : row.options) animal->options.push_back(FoodSprite(option));
    animal->audioClip = AudioController::VoiceOr(row.name, Tune(std::string(row.name) + "Name", PitchOf(row.name), 3));
    animal->animalSound = Tune(std::string(row.name) + "Sound", row.soundPitch, 2);
    root->SetActive(true);
    return root;
}

void AnimalFeedScene::Build() {
    auto& art = engine::ArtKit::Current();
    const SceneStage stage = SceneStage::Build(kName, Data::kSky, SceneStage::Overlay(0.5f));
    engine::GameObject* root = stage.root;
    engine::Transform* canvas = stage.canvas;

    // The meadow: sky above, grass below, with a sun.
    engine::GameObject* grass = SceneKit::Object("Grass", canvas, {0.5f, 0}, {0, 0}, {0, 0});
    auto* grassRect = engine::RectTransform::Of(grass);
    // With both offsets at zero the grass fills its anchors exactly: the full width and the lowest
    // 42 percent of the canvas, at any screen size.
    grassRect->SetAnchors({0, 0}, {1, 0.42f});
    grassRect->SetOffsetMin({0, 0});
    grassRect->SetOffsetMax({0, 0});
    grass->AddComponent<engine::Image>()->SetColor(Data::kGrass);
    SceneKit::Picture("Sun", canvas, art.Emoji("\xE2\x98\x80\xEF\xB8\x8F", 140), {1, 1}, {-300, -100});

    auto* manager =
        engine::GameObject::Create("AnimalFeedManager", root->GetTransform())->AddComponent<AnimalFeedManager>();
    // Kept off while the fields below are filled, because its Start deals the first animal and
    // needs the deck, the slots and the sounds.
    manager->SetEnabled(false);

    engine::GameObject* animalPlace =
        SceneKit::Object("AnimalParent", canvas, kMiddle, {Data::kAnimalPlace.x, Data::kAnimalPlace.y}, {10, 10});
    engine::ShapeStyle shadow;
    shadow.kind = engine::ShapeKind::Circle;
    shadow.width = 340;
    shadow.height = 64;
    shadow.fill = {0, 0, 0, 0.18f};
    // The shadow belongs to the place and not to an animal, so it outlasts each round.
    engine::Image* shadowImage = SceneKit::Picture("Shadow", animalPlace->GetTransform(), art.Shape(shadow), kMiddle,
                                                   {Data::kShadowPlace.x, Data::kShadowPlace.y});
    manager->ShadowObject = shadowImage->GetTransform();
    manager->animalObjectParent = animalPlace->GetTransform();
    for (int i = 0; i < static_cast<int>(Data::kAnimals.size()); ++i) {
        // The index is captured by value because the template is called after this loop has ended,
        // when a reference would dangle.
        manager->totalAnimalObjects.push_back(std::make_shared<engine::Template>(
            std::string("AnimalFeed/") + Data::kAnimals[static_cast<std::size_t>(i)].name,
            [i](engine::Transform* parent) { return BuildAnimal(i, parent); }));
    }

    const engine::SpritePtr slotLook = SceneKit::RoundedRect("AnimalFeed/Slot", Data::kSlotSize, Data::kSlot, 36);
    for (std::size_t i = 0; i < Data::kSlotAnchors.size(); ++i) {
        const std::string name = "Food" + std::to_string(i + 1);
        engine::Image* slot =
            SceneKit::Picture(name, canvas, slotLook, {Data::kSlotAnchors[i], 0}, {0, Data::kSlotHeight});
        auto* option = slot->GetGameObject()->AddComponent<AnimalOptionButton>();
        option->SetEnabled(false);
        engine::GameObject* food =
            SceneKit::Object(name + "Picture", slot->GetTransform(), kMiddle, {0, 0},
                             {static_cast<float>(Data::kFoodPixels), static_cast<float>(Data::kFoodPixels)});
        auto* image = food->AddComponent<engine::Image>();
        image->SetPreserveAspect(true);
        // Hidden at first, as the manager hands out foods only after its delay.
        image->SetEnabled(false);
        food->AddComponent<CanvasDrag>();
        option->button = food->AddComponent<engine::Button>();
        option->innerImage = image;
        option->draggableObject = food->GetComponent<CanvasDrag>();
        option->animalFeedManager = manager;
        option->SetEnabled(true);
        manager->animalOptionButtons.emplace_back(option);
    }

    const SceneKit::ButtonStyle round{{110, 110}, {1, 1, 1, 0.9f}, 55, {56, Data::kArrow}};
    engine::Button* back = SceneKit::BackButton(canvas);
    // This button leaves once its click sound is done; the back handler that the manager adds in
    // OnEnable goes to OnClickBack, which does not wait.
    back->OnClick().Add([manager] { manager->OnBackButtonClicked(); });
    engine::Button* next =
        SceneKit::TextButton("NextButton", canvas, "\xE2\x96\xB6", {0, 0}, round, "AnimalFeed/Round");
    PinToCorner(next, {1, 1}, {-80, -80});
    next->OnClick().Add([manager] { manager->UINavClicked(); });
    manager->nextButton = next;

    auto* sounds = engine::GameObject::Create("AudioController", root->GetTransform())->AddComponent<AudioController>();
    sounds->audioData = Sounds();
    manager->audioController = sounds;
    manager->audioSource = manager->GetGameObject()->AddComponent<engine::AudioSource>();
    manager->totalAudios = FoodClips();
    manager->dropRange = Data::kDropRange;
    // Handed over as a function, so the manager asks again at each deal and a change in the answer
    // shows from the next animal.
    manager->adsShown = &AdsShown;
    manager->SetEnabled(true);

    SceneSystems::Place(root->GetTransform());
    root->SetActive(true);
}
