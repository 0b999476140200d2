/*
 * Puts the whole phone scene together in code: the body and its screen, the home screen with its
 * icons, the section pages, the two buttons on the body, and the shared game systems. Build picks
 * a layout by orientation, creates the objects from back to front and then connects them through
 * BabyPhoneGameController. A tapped icon goes to the picker with its section index, and the same
 * index selects the page in the controller's list. The stage's root is activated last, when all
 * references are set.
 */
#include "roleplay_games/baby_phone/BabyPhoneScene.h"

#include <string>

#include "activity_framework/SceneSystems.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/selection_intro/ZephynMove.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "roleplay_games/baby_phone/BabyPhoneActivityPhase.h"
#include "roleplay_games/baby_phone/BabyPhoneCanvasSizer.h"
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "roleplay_games/baby_phone/BabyPhonePages.h"
#include "roleplay_games/baby_phone/BabyPhoneSelectionPhase.h"
#include "roleplay_games/baby_phone/BabyPhoneSounds.h"
#include "roleplay_games/baby_phone/BabyPhoneTable.h"
#include "roleplay_games/baby_phone/BabyPhoneTutorialController.h"
#include "roleplay_games/baby_phone/MusicModuleController.h"
#include "ui/audio/AudioController.h"
#include "ui/hints/HeartBeatAnim.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"
#include "ui/transitions/SceneLoadingEffect.h"

namespace {

using engine::Color;
using engine::Vector2;
using T = BabyPhoneTable;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr double kNarrationDelay = 0.3;

// Only a screen higher than it is wide gets the tall layout; a square one, or no current screen at
// all, gets the wide one.
const T::Layout& LayoutFor() {
    const engine::Screen* screen = engine::Screen::Current();
    return screen && screen->Height() > screen->Width() ? T::kTall : T::kWide;
}

engine::Image* Quiet(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

// The phone's body: a dark rounded slab with a bright rim, its screen set into it.
engine::Transform* Body(engine::Transform* canvas, const T::Layout& layout) {
    // 24 more on each axis shows as a rim of 12 on every side. The rim's corner of 80 is the
    // body's 68 plus the same 12, which keeps the band evenly wide around the corners.
    const Vector2 rim{layout.body.x + 24, layout.body.y + 24};
    SceneKit::Panel("Rim", canvas, layout.bodyAt, rim, T::kRim, 80, "BabyPhone/Rim" + std::to_string(int(rim.x)));
    // The object name matters: Build finds this panel again as "Body" to hang the buttons on it.
    engine::Image* body = SceneKit::Panel("Body", canvas, layout.bodyAt, layout.body, T::kBody, 68,
                                          "BabyPhone/Body" + std::to_string(int(layout.body.x)));
    return body->GetTransform();
}

void StatusBar(engine::Transform* screen, const T::Layout& layout) {
    // All three items share this line, 22 below the screen's upper edge. They are decoration: the
    // time is a fixed text and nothing updates it.
    const float y = layout.screen.y / 2 - 22;
    SceneKit::LabelStyle style;
    style.size = 26;
    style.color = T::kInk;
    style.alignment = engine::TextAnchor::MiddleLeft;
    SceneKit::AddLabel(SceneKit::Object("Clock", screen, kCentre, {-layout.screen.x / 2 + 90, y}, {140, 50}), "9:41",
                       style);
    Quiet(SceneKit::Picture("Battery", screen, engine::ArtKit::Current().Emoji("\xF0\x9F\x94\x8B", 34), kCentre,
                            {layout.screen.x / 2 - 36, y}));
    Quiet(SceneKit::Picture("Signal", screen, engine::ArtKit::Current().Emoji("\xF0\x9F\x93\xB6", 30), kCentre,
                            {layout.screen.x / 2 - 80, y}));
}

// The home screen: the eight section icons in a grid under the status bar.
BabyPhoneSelectionPhase* HomeScreen(engine::Transform* screen, const T::Layout& layout,
                                    std::vector<engine::Ref<engine::GameObject>>& icons) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* home = SceneKit::InactiveRoot("HomeScreen", screen);
    auto* picker = home->AddComponent<BabyPhoneSelectionPhase>();
    // Rounds up, so a last row that is not full still counts: eight icons in three columns give (8
    // + 2) / 3 = 3 rows.
    const int rows = (T::kSectionCount + layout.columns - 1) / layout.columns;
    // 50 of the height is kept free for the status bar; the cells share the rest equally.
    const Vector2 cell{layout.screen.x / layout.columns, (layout.screen.y - 50) / rows};
    for (int i = 0; i < T::kSectionCount; ++i) {
        const T::SectionRow& row = T::kSections[i];
        // Columns and rows are counted from the grid's middle. With four columns and two rows,
        // icon 5 is half a cell left and half a cell down. The -25 centres the grid in the area
        // under the status bar, and the +22 lifts each icon to make room for its label.
        const Vector2 at{(i % layout.columns - (layout.columns - 1) / 2.0f) * cell.x,
                         -25 + ((rows - 1) / 2.0f - static_cast<float>(i / layout.columns)) * cell.y + 22};
        const float size = layout.icon;
        engine::Button* icon = SceneKit::PictureButton(
            row.object, home->GetTransform(),
            SceneKit::RoundedRect("BabyPhone/App" + std::to_string(i) + "_" + std::to_string(int(size)), {size, size},
                                  row.tile, size / 4.5f),
            kCentre, at);
        Quiet(SceneKit::Picture("Face", icon->GetTransform(), art.Emoji(row.emoji, static_cast<int>(size * 0.66f)),
                                kCentre, {0, 0}));
        SceneKit::LabelStyle style;
        style.size = 28;
        style.color = T::kInk;
        // Anchored to the icon's bottom edge, so the label hangs below the tile and moves with it.
        SceneKit::AddLabel(SceneKit::Object("Label", icon->GetTransform(), {0.5f, 0}, {0, -22}, {size + 40, 50}),
                           row.label, style);
        icon->SetEnabled(false);  // usable once the entry animation has brought it in
        // `i` is the section id, so the icons must be made in the order of T::kSections.
        icon->OnClick().Add([ref = engine::Ref<BabyPhoneSelectionPhase>(picker), i] {
            if (ref) ref->OnItemSelected(i);
        });
        icon->OnClick().Add([t = engine::Ref<engine::Transform>(icon->GetTransform())] {
            if (t) engine::TransformTweens::PunchScale(t.Get(), {0.15f, 0.15f, 0}, 0.3, 6);
        });
        // The caller's list is filled in section order and then handed to the entry animation, so
        // it must be complete before the animation takes it below.
        icons.emplace_back(icon->GetGameObject());
    }
    auto* intro = home->AddComponent<ZephynMove>();
    intro->MoveAnimatingObjects = icons;
    intro->GameNarration = AudioController::VoiceOr(T::kSceneVoice, nullptr);
    intro->DelayForGameNarrationAudio = static_cast<float>(kNarrationDelay);
    // Disabled so that it doesn't run by itself; the picker receives it as its entry animation.
    intro->SetEnabled(false);
    picker->entryAnimation = intro;
    return picker;
}

engine::Button* BodyButton(engine::Transform* body, const char* name, const char* emoji, Vector2 at, float size,
                           Color fill) {
    SceneKit::RoundStyle style;
    style.size = size;
    style.fill = fill;
    style.rim = Color{0.85f, 0.88f, 0.95f, 1};
    style.rimWidth = 8;
    return SceneKit::RoundButton(name, body, emoji, kCentre, at, style);
}

}  // namespace

void BabyPhoneScene::Build() {
    const T::Layout& layout = LayoutFor();
    // The layout's reference size goes to the overlay canvas, and all positions below are in its
    // units.
    SceneStage stage = SceneStage::Build(kName, T::kRoom, SceneStage::Overlay(0, layout.reference));
    stage.canvas->GetGameObject()->AddComponent<BabyPhoneCanvasSizer>();
    engine::Transform* canvas = stage.canvas;
    engine::Transform* root = stage.root->GetTransform();

    // The body comes before the screen, so that the screen is drawn on top of it.
    Body(canvas, layout);
    engine::Image* screenImage =
        SceneKit::Panel("Screen", canvas, layout.screenAt, layout.screen, T::kScreen, T::kScreenCorner,
                        "BabyPhone/Screen" + std::to_string(int(layout.screen.x)));
    screenImage->SetRaycastTarget(false);
    engine::Transform* screen = screenImage->GetTransform();
    StatusBar(screen, layout);

    auto* seams = engine::GameObject::Create("GameSystems", root);
    SceneSystems::Place(root);
    seams->AddComponent<SceneLoadingEffect>();
    ActivityTrackerManager::PlaceOnce();
    seams->AddComponent<CheckingActivityName>();
    const GameHUDBuilder::Overlay overlay = GameHUDBuilder::Build(root, seams);
    // The overlay's hand, driven by the phone's own tutorial.
    TutorialController* plain = GameHUDBuilder::AddTutorial(seams, overlay);
    auto* tutorial = seams->AddComponent<BabyPhoneTutorialController>();
    // These references have to be taken over before `plain` is destroyed. It goes at once and not
    // at the end of the frame, so it never runs beside the phone's own tutorial.
    tutorial->pointer = plain->pointer;
    tutorial->posTween = plain->posTween;
    tutorial->scaleTween = plain->scaleTween;
    engine::Object::DestroyImmediate(plain);

    std::vector<engine::Ref<engine::GameObject>> icons;
    BabyPhoneSelectionPhase* picker = HomeScreen(screen, layout, icons);

    // The pages hang under this inactive parent, so none can show until it is activated, even if
    // the page itself is active.
    engine::GameObject* sections = SceneKit::InactiveRoot("Sections", screen);
    auto* open = sections->AddComponent<BabyPhoneActivityPhase>();
    const BabyPhonePages::Built pages = BabyPhonePages::Build(sections->GetTransform(), layout.screen, tutorial);

    // The result is used unchecked, so the name must stay the one given in Body.
    engine::Transform* body = canvas->Find("Body");
    // The layout gives button positions relative to the canvas, but the buttons are children of
    // the body. With the body at x = 100, a button at x = 350 gets a local x of 250.
    const Vector2 homeAt{layout.homeAt.x - layout.bodyAt.x, layout.homeAt.y - layout.bodyAt.y};
    const Vector2 musicAt{layout.musicAt.x - layout.bodyAt.x, layout.musicAt.y - layout.bodyAt.y};
    engine::Button* home = BodyButton(body, "HomeButton", "\xF0\x9F\x8F\xA0", homeAt, layout.buttonSize, {1, 1, 1, 1});
    // Taps are off at the start, as the game begins on the home screen.
    home->SetEnabled(false);
    auto* beat = home->GetGameObject()->AddComponent<HeartBeatAnim>();
    // Set while the stage is still inactive, so the heartbeat doesn't start when the scene wakes.
    beat->StartAnimOnAwake = false;
    engine::Button* music =
        BodyButton(body, "MusicButton", "\xF0\x9F\x8E\xB5", musicAt, layout.buttonSize * 0.8f, {1.0f, 0.85f, 0.35f, 1});
    music->OnClick().Add([t = engine::Ref<engine::Transform>(music->GetTransform())] {
        if (t) engine::TransformTweens::PunchScale(t.Get(), {0.15f, 0.15f, 0}, 0.3, 6);
    });
    auto* tunes = music->GetGameObject()->AddComponent<MusicModuleController>();
    tunes->_musicButton = music;
    tunes->_audioSource = engine::AudioSource::FindOrAddQuiet(*music->GetGameObject());
    for (auto& clip : BabyPhoneSounds::Tunes()) tunes->_musicList.push_back({"Tune", nullptr, nullptr, clip, nullptr});

    auto* game = seams->AddComponent<BabyPhoneGameController>();
    game->homeBtnTransform = home->GetGameObject();
    home->OnClick().Add([ref = engine::Ref<BabyPhoneGameController>(game)] {
        if (ref) ref->HomeBtnClicked();
    });
    // Pages are added in section order, so a section id is also an index into placeHolders.
    for (engine::GameObject* page : pages.pages) game->placeHolders.emplace_back(page);
    // The order is the order of play: first the picker, then the open section.
    game->phases = {picker, open};

    // Both targets are the same point, since the ambient page has its icons at the same height as
    // the others.
    tutorial->TutorialTarget = pages.iconsTarget;
    tutorial->AmbientTutorialTarget = pages.iconsTarget;
    tutorial->HomeButton = home->GetTransform();

    // Has to stay last: the components wake with the root and need the references set above.
    stage.root->SetActive(true);
}
