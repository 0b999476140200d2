/*
 * Builds the two scenes in code, as trees of objects whose components are wired together through
 * their public fields. Roots stay inactive while they are filled and are switched on as the last
 * step, so that components find their fields set. Posters come from constant tables through one
 * shared builder, and the order of a table becomes the index in the sequence's lists. The poster
 * sequence is built after the splash tree because it needs the start-up object made there.
 */
#include "foundation/startup/StartupScenes.h"

#include "engine/app/Application.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/startup/SplashSceneLoader.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/posters/Tutorial.h"
#include "ui/pages/GameInitializer.h"
#include "ui/posters/Tutorial.h"
#include "ui/posters/TwennigPosters.h"
#include "ui/scene_kit/SceneKit.h"

void StartupScenes::BuildPreSplash() {
    auto* root = engine::GameObject::Create("SplashSceneLoader");
    // Held inactive while the component is added, so the loader starts from a finished object.
    root->SetActive(false);
    root->AddComponent<SplashSceneLoader>();
    root->SetActive(true);
}

namespace {

using engine::Color;
using engine::RectTransform;

// One row of a poster table. The name goes to the full-screen background object, the colour fills
// it, and the emoji and caption become two pictures on top of it.
struct PosterArt {
    const char* name;
    const char* emoji;
    const char* caption;
    Color colour;
};

// The edition's first picture (index 0 Mossy Pip, 1 Merrowin), its posters in showing order, and the
// closing picture of later runs (index 0 Merrowin, 1 Mossy Pip), as the poster sequence indexes them.
constexpr engine::Color kCaptionRim{0.12f, 0.10f, 0.22f, 1};
constexpr PosterArt kSplashScreens[] = {
    {"SplashMossyPip", "\xF0\x9F\x90\xB8", "Mossy Pip", {0.42f, 0.74f, 0.42f, 1}},
    {"SplashMerrowin", "\xF0\x9F\x8C\x9E", "Merrowin", {0.36f, 0.62f, 0.93f, 1}},
};
constexpr PosterArt kPostersMossyPip[] = {
    {"PosterGrow", "\xF0\x9F\x8C\xB1", "Grow and play with Pip", {0.55f, 0.80f, 0.45f, 1}},
    {"PosterPuzzles", "\xF0\x9F\xA7\xA9", "Puzzles and games", {0.95f, 0.70f, 0.35f, 1}},
    {"PosterStories", "\xF0\x9F\x8C\x99", "Stories at bedtime", {0.40f, 0.45f, 0.80f, 1}},
};
constexpr PosterArt kPostersMerrowin[] = {
    {"PosterLetters", "\xF0\x9F\x94\xA4", "Learn your letters", {0.95f, 0.50f, 0.50f, 1}},
    {"PosterColours", "\xF0\x9F\x8E\xA8", "Colour and paint", {0.98f, 0.75f, 0.30f, 1}},
    {"PosterSongs", "\xF0\x9F\x8E\xB6", "Sing along", {0.55f, 0.45f, 0.90f, 1}},
};
// The editions stand in the opposite order to kSplashScreens, so an index for one table picks the
// other edition in this one.
constexpr PosterArt kClosingPictures[] = {
    {"WelcomeMerrowin", "\xF0\x9F\x8E\xA1", "Welcome back!", {0.36f, 0.62f, 0.93f, 1}},
    {"WelcomeMossyPip", "\xF0\x9F\x8D\x80", "Welcome back!", {0.42f, 0.74f, 0.42f, 1}},
};
// Tutorial pages in order; BuildTutorial draws them into bgImages, so the position here is the
// page index there.
constexpr const char* kTutorialPictures[] = {"\xF0\x9F\x91\x86", "\xF0\x9F\x8E\xA1", "\xE2\xAD\x90"};
// The tutorial's canvas takes this value plus one, 101, and so sorts above the posters at 100.
constexpr int kPosterSortingOrder = 100;  // above the scenes, below the loaders and dialogs

// A full-screen poster: the colour, a big emoji and a caption; hidden until the sequence shows it.
engine::Ref<engine::GameObject> BuildPoster(const PosterArt& art, engine::Transform* canvas) {
    auto& kit = engine::ArtKit::Current();
    engine::ShapeStyle panel;
    // One flat colour with square corners loses nothing when stretched, so a 64 by 64 picture is
    // enough for a full screen.
    panel.width = panel.height = 64;
    panel.fill = art.colour;
    panel.cornerRadius = 0;
    engine::Image* background = SceneKit::StretchedPicture(art.name, canvas, kit.Shape(panel));
    // The emoji and the caption are made children of the background, so switching that one object
    // shows or hides the whole poster.
    engine::Transform* poster = background->GetTransform();
    SceneKit::Picture("Picture", poster, kit.Emoji(art.emoji, 256), {0.5f, 0.58f}, {0, 0});
    engine::TextStyle caption;
    caption.pixelSize = 72;
    caption.bold = true;
    // White on the lighter posters needs a dark rim to read.
    caption.outlineColor = kCaptionRim;
    caption.outlineWidth = 4;
    SceneKit::Picture("Caption", poster, kit.Text(art.caption, caption), {0.5f, 0.2f}, {0, 0});
    background->GetGameObject()->SetActive(false);
    return background->GetGameObject();
}

// N is deduced from the array, so a table can gain or lose rows with no count to keep in step. The
// result has the order of the table.
template <std::size_t N>
std::vector<engine::Ref<engine::GameObject>> BuildPosters(const PosterArt (&list)[N], engine::Transform* canvas) {
    std::vector<engine::Ref<engine::GameObject>> posters;
    for (const PosterArt& art : list) posters.push_back(BuildPoster(art, canvas));
    return posters;
}

// Its own root: the posters stay up until the main menu takes them away.
void BuildPosterSequence(engine::GameObject* motherOfInit) {
    engine::GameObject* root = RectTransform::CreateObject("TwennigPosters", nullptr, false);
    root->AddComponent<engine::Canvas>()->SetSortingOrder(kPosterSortingOrder);
    engine::Transform* canvas = root->GetTransform();
    auto* posters = root->AddComponent<TwennigPosters>();
    // Both editions are built whatever the package is: 2 + 3 + 3 + 2 = 10 hidden posters under
    // this canvas.
    posters->SplashScreens = BuildPosters(kSplashScreens, canvas);
    posters->PostersList = BuildPosters(kPostersMossyPip, canvas);
    posters->PostersList_Merrowin = BuildPosters(kPostersMerrowin, canvas);
    posters->targetImage = BuildPosters(kClosingPictures, canvas);
    // The sequence calls Initialize on the start-up component, which it reaches through this
    // object.
    posters->MotherofIntObj = motherOfInit;
    if (const auto* application = engine::Application::Current()) posters->PackageName = application->PackageId();
    // Comes last, once the lists, the start-up object and the package name are in place.
    root->SetActive(true);
}

// The start-up tutorial is placed switched off: this road shows the posters instead.
void BuildTutorial(engine::Transform* parent) {
    auto& kit = engine::ArtKit::Current();
    engine::GameObject* screen = RectTransform::CreateObject("TutorialScreen", parent, false);
    screen->AddComponent<engine::Canvas>()->SetSortingOrder(kPosterSortingOrder + 1);
    auto* tutorial = screen->AddComponent<Tutorial>();
    tutorial->SetEnabled(false);
    tutorial->tutorialGO = screen;
    // The page is made without a picture; the pictures to show go into bgImages below.
    tutorial->fgImage = SceneKit::StretchedPicture("Page", screen->GetTransform(), nullptr);
    for (const char* emoji : kTutorialPictures) tutorial->bgImages.push_back(kit.Emoji(emoji, 256));
    engine::ShapeStyle bar;
    bar.width = 40;
    bar.height = 16;
    bar.cornerRadius = 8;
    engine::Image* loader = SceneKit::Picture("Loader", screen->GetTransform(), kit.Shape(bar), {0.3f, 0.1f}, {0, 0});
    // One bar serves both fields: slider holds its object and Loader the image component on that
    // object.
    tutorial->slider = loader->GetGameObject();
    tutorial->Loader = loader;
    tutorial->moveValue = 400;
}

}  // namespace

// Builds the splash tree under an inactive root, switches it on, and then adds the poster sequence
// as a separate root.
void StartupScenes::BuildSplash() {
    auto* root = engine::GameObject::Create("Splash");
    // The start-up component plays audioClips in its Awake, so the clip has to be assigned before
    // this root goes active; the fields below are set in that window.
    root->SetActive(false);
    auto* cameraObject = engine::GameObject::Create("Main Camera", root->GetTransform());
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    auto* sounds = engine::GameObject::Create("AudioController", root->GetTransform())->AddComponent<AudioController>();
    // Made once per run, on instruments where the soundfont is there.
    static const auto logoClip =
        InstrumentSounds::OrTone(InstrumentSounds::Jingle("logo", kLogoSeconds), "logo", 523.25, kLogoSeconds);
    static const auto startupClip =
        InstrumentSounds::OrTone(InstrumentSounds::Chime("startup"), "startup", 659.25, 0.4);
    auto logo = std::make_shared<AudioComponentData>();
    // The start-up component asks for the length of the clip tagged "logo" to decide how long to
    // hold back the main menu, so the tag here and the one there have to agree. The clip is
    // requested at kLogoSeconds, 2 seconds, whether it is the jingle or the tone.
    logo->audioFiles.push_back({.CustomTriggerTag = "logo", .ClipToPlay = logoClip});
    sounds->audioData = logo;
    auto* init =
        engine::GameObject::Create("TheAllMotherOfInit", root->GetTransform())->AddComponent<TheAllMotherOfInit>();
    init->audioClips = startupClip;
    // Without this reference the wait before the main menu is zero.
    init->audioController = sounds;
    engine::GameObject::Create("HardwareInputManager", root->GetTransform())->AddComponent<HardwareInputManager>();
    Kestrelwood::Common::GameInitializer::PlaceOnce();
    BuildTutorial(root->GetTransform());
    root->SetActive(true);
    // Follows the switching on of the splash root, so the start-up object is already active when
    // the sequence that calls its Initialize is switched on.
    BuildPosterSequence(init->GetGameObject());
}
