/*
 * Builds the speech hub: a sideways strip of grouped tiles with a title, two section buttons, a
 * back button and the sounds. The strip is measured first, because the content's width, the tile
 * places and the section positions all come from the same group starts. All of it is wired into
 * one SpeechView, which gets two templates for making headers and tiles instead of finished ones.
 * The view's holder stays inactive until its fields are set, and the voices are filled in whenever
 * they arrive.
 */
#include "letters_speech/speech_hub/SpeechScene.h"

#include <algorithm>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/scene_kit/SceneStage.h"
#include "learning_games/shell/SpokenLines.h"
#include "letters_speech/SpeechVoices.h"
#include "letters_speech/speech_hub/CabinViews.h"
#include "letters_speech/speech_hub/ScrollerData.h"
#include "letters_speech/speech_hub/SpeechActivitiesData.h"
#include "letters_speech/speech_hub/SpeechSceneData.h"
#include "letters_speech/speech_hub/SpeechView.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using MossyPip::SpeechRecognition::SpeechView;

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr engine::Color kBackground{0.99f, 0.93f, 0.8f, 1};
constexpr engine::Color kInk{0.3f, 0.2f, 0.45f, 1};
// One colour per section. Tiles pick theirs by group number modulo 2 and the section buttons by
// their own index, so a button matches the tiles it leads to.
constexpr engine::Color kGroupColours[] = {{0.55f, 0.8f, 1.0f, 1}, {1.0f, 0.78f, 0.45f, 1}};

// The strip: tiles in one row on a landscape window, two rows on a portrait one.
struct StripLayout {
    Vector2 tile;
    float gap;
    // A width: each group begins with a column this wide for its picture and name.
    float header;
    int rows;
    // This and the next two are heights measured from the middle of the canvas.
    float stripY;
    float titleY;
    float sectionsY;
};
constexpr StripLayout kWide{{250, 290}, 30, 200, 1, -90, 300, 185};
constexpr StripLayout kTall{{300, 340}, 40, 220, 2, -60, 700, 560};

// Without a screen, or with a square window, the wide layout is used. The result refers to a
// constant, so the templates made in Build() can go on using it.
const StripLayout& Layout() {
    const engine::Screen* screen = engine::Screen::Current();
    return screen && screen->Height() > screen->Width() ? kTall : kWide;
}

struct Strip {
    float width = 0;
    std::vector<float> groupStart;  // each group's header's left edge
};

// Walks the groups from left to right and notes where each begins. On the wide layout the 12
// learning tiles start at 30 and take 200 + 30 + 12 * 280 = 3590, so the quiz group starts at
// 3620; its two tiles bring the width to 4410.
Strip Measure(const SpeechActivitiesData& data, const StripLayout& layout) {
    Strip strip;
    float x = layout.gap;
    for (const auto& group : data.speechData) {
        strip.groupStart.push_back(x);
        // Rounds up, so a column that is only partly filled still gets its full width: 13 tiles in
        // 2 rows would take 7 columns.
        const int columns = (static_cast<int>(group.speechDetails.size()) + layout.rows - 1) / layout.rows;
        x += layout.header + layout.gap + columns * (layout.tile.x + layout.gap);
    }
    strip.width = x;
    return strip;
}

engine::Image* Quiet(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, Vector2 at, Vector2 size,
                    const std::string& text, int fontSize, engine::Color color = kInk) {
    // The hub's title asks for a height of 90 at font size 64 and gets about 109.
    size.y = std::max(size.y, fontSize * 1.7f);  // room for the line, or the text shows nothing
    engine::GameObject* object = SceneKit::Object(name, parent, kMiddle, at, size);
    return SceneKit::AddLabel(object, text, {fontSize, color});
}

// Anchors and pivot sit at the left middle, so left is the distance from the parent's left edge to
// the object's own left edge, and y moves its middle off the centre line.
void Place(engine::GameObject* object, float left, float y, Vector2 size) {
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({left, y});
}

CabinViews* BuildTile(const SpeechDetails& details, int group, int index, engine::Transform* content, float left,
                      float y, const StripLayout& layout, SpeechView* view) {
    auto& art = engine::ArtKit::Current();
    const engine::SpritePtr back =
        SceneKit::RoundedRect("Speech/Tile" + std::to_string(group), layout.tile, kGroupColours[group % 2], 36);
    // The button is named after the tile's key. The anchor and position passed here don't last, as
    // Place() sets them again.
    engine::Button* button = SceneKit::PictureButton(details.activityIcon, content, back, {0, 0.5f}, {0, 0});
    Place(button->GetGameObject(), left, y, layout.tile);
    engine::GameObject* tileObject = button->GetGameObject();
    tileObject->SetActive(false);  // stored hidden; showing it runs its set-up
    auto* tile = tileObject->AddComponent<CabinViews>();
    tile->key = details.activityIcon;
    tile->RewardAdIndex = details.index;
    const float w = layout.tile.x, h = layout.tile.y;
    tile->Thumbnail = Quiet(SceneKit::Picture("Thumbnail", button->GetTransform(),
                                              art.Emoji(details.emoji, int(w * 0.6f)), kMiddle, {0, h * 0.1f}));
    tile->Name = Label(button->GetTransform(), "Name", {0, -h * 0.36f}, {w - 10, 60}, details.activityNames, 36);
    tile->NewTag = Quiet(SceneKit::Picture("NewTag", button->GetTransform(), art.Emoji("\xF0\x9F\x86\x95", 70), kMiddle,
                                           {w * 0.36f, h * 0.4f}))
                       ->GetGameObject();
    tile->NewTag->SetActive(false);
    tile->CommingSoon = SceneKit::Object("CommingSoon", button->GetTransform(), kMiddle, {0, h * 0.1f}, {w - 20, 60});
    Quiet(SceneKit::Picture("Ribbon", tile->CommingSoon->GetTransform(),
                            SceneKit::RoundedRect("Speech/Soon", {w - 20, 60}, {0.4f, 0.3f, 0.6f, 0.92f}, 30), kMiddle,
                            {0, 0}));
    Label(tile->CommingSoon->GetTransform(), "SoonText", {0, 0}, {w - 30, 56}, "Coming soon", 32,
          engine::Color::White());
    tile->CommingSoon->SetActive(details.isComingSoon);
    // Coming soon wins over new: a tile with both flags shows the ribbon alone.
    if (details.isNew && !details.isComingSoon) tile->NewTag->SetActive(true);
    tile->AdIcon = Quiet(SceneKit::Picture("AdIcon", button->GetTransform(), art.Emoji("\xF0\x9F\x8E\xAC", 60), kMiddle,
                                           {-w * 0.36f, h * 0.4f}))
                       ->GetGameObject();
    tile->AdIcon->SetActive(false);
    engine::ShapeStyle ring;
    ring.kind = engine::ShapeKind::Ring;
    ring.width = ring.height = 120;
    ring.innerRatio = 0.7f;
    ring.fill = {1, 1, 1, 0.8f};
    engine::Image* progress = Quiet(SceneKit::Picture("Progress", button->GetTransform(),
                                                      art.Shape(ring, "Speech/RingBack"), kMiddle, {0, h * 0.1f}));
    // The ring is drawn twice, pale as the back and green as its child. CabinViews takes the
    // back's first child as the fill, so nothing else may be put under the back before it.
    ring.fill = {0.3f, 0.75f, 0.45f, 1};
    engine::Image* fill =
        Quiet(SceneKit::Picture("Fill", progress->GetTransform(), art.Shape(ring, "Speech/Ring"), kMiddle, {0, 0}));
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    tile->ThumbnailProgressionImage = progress;
    // Both references are tested when the click comes, so a click does nothing once the view or
    // the tile is gone.
    button->OnClick().Add([view = engine::Ref<SpeechView>(view), cabin = engine::Ref<CabinViews>(tile)] {
        if (view && cabin) view->OnClick(cabin.Get());
    });
    (void)index;
    // Enabling runs CabinViews::OnEnable(), which reads CommingSoon and RewardAdIndex to decide on
    // the ad badge and then empties and hides the ring. Done any earlier, it would find those
    // fields unset.
    tileObject->SetActive(true);
    return tile;
}

// Works out where the content must stand for each section. The content is at 0 at the strip's
// start and moves to negative values as the strip scrolls on. At least two groups are needed,
// since the second group's start is read without a check.
ScrollerData Sections(const Strip& strip, const StripLayout& layout) {
    ScrollerData data;
    const float viewport = 1280;
    const float end = -(strip.width - viewport);
    // Brings the quiz header one gap away from the left edge, but never scrolls past the strip's
    // end. On the wide layout the header would ask for -3590, while the end is -(4410 - 1280) =
    // -3130, so -3130 is used.
    const float quiz = std::max(end, -strip.groupStart[1] + layout.gap);
    data.scrollerValues = {{0, "Learn", 0, true}, {1, "Quiz", quiz, true}};
    // The quiz section is in view once its header passes the middle of the window.
    data.learnThreshold = -(strip.groupStart[1] - viewport / 2);
    // On the wide layout the thresholds come to -2980 and -4410. The strip stops at -3130, which
    // lies between them and so counts as the quiz section.
    data.quizThreshold = end - viewport;  // past the strip's end: the quiz section shows to the end
    return data;
}

}  // namespace

void SpeechScene::Build() {
    auto& art = engine::ArtKit::Current();
    const StripLayout& layout = Layout();
    const SpeechActivitiesData& data = SpeechActivitiesData::BuiltIn();
    const Strip strip = Measure(data, layout);
    // Static because the view keeps a pointer to it after Build() has returned. It is worked out
    // again on each call, since the window may have another shape by then.
    static ScrollerData sections;
    sections = Sections(strip, layout);

    SceneStage stage = SceneStage::Build(kName, kBackground);
    engine::Transform* canvas = stage.canvas;
    engine::Transform* root = stage.root->GetTransform();

    auto* sounds = engine::GameObject::Create("AudioController", root)->AddComponent<AudioController>();
    // The controller and the onArrived handler below share this one object, so voices put into it
    // later reach the controller without being handed over again.
    auto soundData = SpeechVoices::Sounds(kName);
    sounds->audioData = soundData;

    Label(canvas, "Title", {0, layout.titleY}, {900, 90}, "Talk with me!", 64);
    // The width of 0 is relative to the anchors set next, which span the canvas, so the view is as
    // wide as the canvas. The height leaves a gap above, between and below the rows: 320 + 30 =
    // 350 on the wide layout, 2 * 380 + 40 = 800 on the tall one.
    engine::GameObject* viewObject = SceneKit::Object("ScrollView", canvas, kMiddle, {0, layout.stripY},
                                                      {0, layout.rows * (layout.tile.y + layout.gap) + layout.gap});
    RectTransform::Of(viewObject)->SetAnchors({0, 0.5f}, {1, 0.5f});
    // Invisible, but it gives the scroll area a surface to be dragged by, also between the tiles.
    viewObject->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
    viewObject->AddComponent<engine::RectMask2D>();
    auto* scroll = viewObject->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    engine::GameObject* content = RectTransform::CreateObject("Content", viewObject->GetTransform());
    auto* contentRect = RectTransform::Of(content);
    // With anchors and pivot at the left, position 0 shows the start of the strip. The values from
    // Sections() count on this.
    contentRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    contentRect->SetPivot({0, 0.5f});
    contentRect->SetSizeDelta({strip.width, layout.rows * (layout.tile.y + layout.gap) + layout.gap});
    contentRect->SetAnchoredPosition({0, 0});
    scroll->SetContent(contentRect);
    scroll->SetViewport(RectTransform::Of(viewObject));

    engine::GameObject* viewHolder = engine::GameObject::Create("SpeechView", root);
    viewHolder->SetActive(false);
    auto* view = viewHolder->AddComponent<SpeechView>();
    view->data = &data;
    view->_sceneData = &SpeechSceneData::BuiltIn();
    view->scrollRect = scroll;
    view->content = contentRect;
    view->audioController = sounds;
    view->scrollerData = &sections;
    // data and layout refer to objects that live on after Build(), so they can be captured by
    // reference; strip is a local and has to be copied. Neither template checks its indexes, so
    // the group and tile must exist in the data.
    view->headerTemplate = [&data, strip, &layout](int group, engine::Transform* parent) {
        const auto& entry = data.speechData[static_cast<std::size_t>(group)];
        engine::GameObject* header = SceneKit::Object("Header" + entry.groupName, parent, kMiddle, {0, 0}, {10, 10});
        Place(header, strip.groupStart[static_cast<std::size_t>(group)], 0, {layout.header, layout.tile.y});
        Quiet(SceneKit::Picture("Picture", header->GetTransform(),
                                engine::ArtKit::Current().Emoji(entry.groupThumbnail, int(layout.header * 0.7f)),
                                kMiddle, {0, 40}));
        Label(header->GetTransform(), "Name", {0, -layout.tile.y * 0.3f}, {layout.header, 70}, entry.groupName, 48);
    };
    view->tileTemplate = [&data, strip, &layout, ref = engine::Ref<SpeechView>(view)](int group, int t,
                                                                                      engine::Transform* parent) {
        const auto& details =
            data.speechData[static_cast<std::size_t>(group)].speechDetails[static_cast<std::size_t>(t)];
        // Tiles fill a column from top to bottom before moving right. On the tall layout learning
        // tile 3 gets column 1 and row 1, so left is 40 + 220 + 40 + 340 = 640 and y is -190.
        const int column = t / layout.rows, row = t % layout.rows;
        const float left = strip.groupStart[static_cast<std::size_t>(group)] + layout.header + layout.gap +
                           column * (layout.tile.x + layout.gap);
        // A single row lies on the centre line; two rows are moved half a tile and half a gap up
        // or down. This holds for at most two rows, as each row after the first gets the same
        // height.
        const float y = layout.rows == 1 ? 0.0f : (row == 0 ? 1 : -1) * (layout.tile.y + layout.gap) / 2;
        return BuildTile(details, group, t, parent, left, y, layout, ref.Get());
    };

    // The section buttons, each over its highlight.
    const char* names[] = {"LearnSection", "QuizSection"};
    const char* labels[] = {"Learn", "Quiz"};
    for (int i = 0; i < 2; ++i) {
        const Vector2 at{(i == 0 ? -1 : 1) * 170.0f, layout.sectionsY};
        // Made 40 wider and 20 higher than the button at the same spot, so a rim of it shows all
        // round.
        engine::Image* highlight = Quiet(
            SceneKit::Picture(std::string(names[i]) + "Glow", canvas,
                              SceneKit::RoundedRect("Speech/Glow", {300, 120}, {1, 1, 0.6f, 0.9f}, 60), kMiddle, at));
        view->scrollerBgs.emplace_back(highlight->GetGameObject());
        engine::Button* button = SceneKit::TextButton(names[i], canvas, labels[i], at,
                                                      {{260, 100}, kGroupColours[i], 50, {44, kInk}}, "Speech/Section");
        // i is also the section's place in scrollerValues, scrollerBgs and scrollerBtns, so the
        // three must keep the same order.
        button->OnClick().Add([ref = engine::Ref<SpeechView>(view), i] {
            if (ref) ref->ToggleIndex(i);
        });
        view->scrollerBtns.emplace_back(button);
    }

    engine::Button* back = SceneKit::BackButton(canvas);
    back->OnClick().Add([ref = engine::Ref<SpeechView>(view)] {
        if (ref) ref->OnBack();
    });
    (void)art;

    auto* voices = viewHolder->AddComponent<SpokenLines>();
    voices->folder = SpeechVoices::kFolder;
    // The names must be exactly Tags(), in that order, because TakeVoices() pairs clips with lines
    // by position.
    voices->names = SpeechVoices::Tags();
    voices->onArrived = [soundData, ref = engine::Ref<SpeechView>(view)](const auto& clips) {
        SpeechVoices::TakeVoices(*soundData, clips);
        // Set after the clips are in place, so that a view seeing the flag also finds the voices.
        if (ref) ref->voicesReady = true;
    };

    SceneSystems::Place(root);
    // Wakes the view and the SpokenLines beside it together, now that the templates, the folder,
    // the names and the handler are all set.
    viewHolder->SetActive(true);
    stage.root->SetActive(true);
}
