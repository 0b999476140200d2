/*
 * Builds the story scene in code: the library row with its arrows, the reader with book, text,
 * narration and buttons, and the callbacks that join them. The layout is picked once from the
 * screen's shape. StoryManager stays inactive until its panel and tileBuilder are set; switching
 * it on loads the catalogue and calls back into BuildTile for the stories. From there a loaded
 * story goes through onStoryReady to StoryUI, and a completed page turn goes from the book to
 * StoryUI::OnFlipPage. Button handlers hold Refs and test them before use.
 */
#include "media/stories/StoryScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/images/UIRemoteImage.h"
#include "foundation/localization/LocalizedText.h"
#include "media/stories/PageCurlBook.h"
#include "media/stories/StoryManager.h"
#include "media/stories/StoryNarration.h"
#include "media/stories/StoryTable.h"
#include "media/stories/StoryUI.h"
#include "media/stories/StoryUIElement.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/SoundSynth.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using Table = StoryTable;

constexpr const char* kDownload = "\xE2\xAC\x87\xEF\xB8\x8F";  // down arrow
constexpr const char* kTick = "\xE2\x9C\x85";
constexpr const char* kNext = "\xE2\x96\xB6\xEF\xB8\x8F";
constexpr const char* kPrev = "\xE2\x97\x80\xEF\xB8\x8F";
constexpr const char* kSpeaker = "\xF0\x9F\x94\x8A";
constexpr const char* kMuted = "\xF0\x9F\x94\x87";
constexpr const char* kPause = "\xE2\x8F\xB8\xEF\xB8\x8F";
// The same bytes as kNext, so the play mark and the next-page arrow share one picture.
constexpr const char* kPlay = "\xE2\x96\xB6\xEF\xB8\x8F";
constexpr const char* kBooks = "\xF0\x9F\x93\x9A";
constexpr Color kCard{1, 1, 1, 1};
constexpr Color kRingBack{1, 1, 1, 0.85f};
constexpr Color kRingFill{0.36f, 0.78f, 0.36f, 1};
constexpr Color kDim{0, 0, 0, 0.4f};

// A square screen, or none at all, gets the landscape layout. The result refers to a static table
// entry, which is why the lambdas in Build may keep a reference to it after Build returns.
const Table::Layout& CurrentLayout() {
    const auto* screen = engine::Screen::Current();
    return screen && screen->Height() > screen->Width() ? Table::kPortrait : Table::kLandscape;
}

// The tags are the keys that PlayAudioByTag is called with, as Build does with "Story". Where a
// voice line is named, the tap sound is its fallback.
std::shared_ptr<const AudioComponentData> Sounds() {
    auto data = std::make_shared<AudioComponentData>();
    const auto tap = SoundSynth::Tap("StoryTap");
    data->audioFiles = {
        {.CustomTriggerTag = "Story", .ClipToPlay = AudioController::VoiceOr("Story", tap)},
        {.CustomTriggerTag = "OnClick", .ClipToPlay = tap},
        {.CustomTriggerTag = "InsideButton", .ClipToPlay = tap},
        {.CustomTriggerTag = "OnNoInternetConnection", .ClipToPlay = AudioController::VoiceOr("StoryNoInternet", tap)},
        {.CustomTriggerTag = "DownloadNotification",
         .ClipToPlay = AudioController::VoiceOr("StoryDownloadNotification", tap)},
    };
    return data;
}

// Takes the image out of touch handling, so a picture lying over a button or the book does not
// catch the tap meant for it. It hands back the same pointer so that it can wrap a creation call;
// the image must not be null.
engine::Image* Quiet(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

// `inner` matters for the ring, where it is the hole's share of the shape: 0.72 on a 130 pixel
// ring leaves a thin band. The overload further down makes a button instead of a sprite.
engine::SpritePtr Round(engine::ShapeKind kind, int pixels, Color fill, float inner = 0.5f) {
    engine::ShapeStyle style;
    style.kind = kind;
    style.width = style.height = pixels;
    style.fill = fill;
    style.innerRatio = inner;
    return engine::ArtKit::Current().Shape(style);
}

engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, Vector2 anchor,
                    Vector2 at, Vector2 size, int pixels, Color colour) {
    engine::GameObject* object = SceneKit::Object(name, parent, anchor, at, size);
    SceneKit::LabelStyle style{pixels, colour};
    engine::Text* label = SceneKit::AddLabel(object, text, style);
    label->SetFontStyle(engine::Text::FontStyle::Bold);
    // Andika's lines are tall: a short box must not cut its one line away.
    label->SetVerticalOverflow(engine::Text::VerticalWrapMode::Overflow);
    return label;
}

// One tile: the cover picture on a card, its title under it, and the download button, ring or tick.
StoryUIElement* BuildTile(engine::Transform* row, std::size_t index, const Table::Layout& layout,
                          const GameData::StoryData& story) {
    const Vector2 size = layout.tileSize;
    // The x of the tile's centre from the row's left edge. The outer margin is the landscape gap
    // in both layouts, and sizeRow in Build counts on the same margin, so the two have to change
    // together. With margin 40, tile width 300 and gap 40, tile 1 sits at 40 + 340 + 150 = 530.
    const float x = Table::kLandscape.tileGap + index * (size.x + layout.tileGap) + size.x / 2;
    engine::GameObject* tile = SceneKit::Object("Story_" + std::to_string(index), row, {0, 0.5f}, {x, 0}, size);
    auto* element = tile->AddComponent<StoryUIElement>();
    tile->AddComponent<engine::Image>()->SetSprite(SceneKit::RoundedRect("Story/Tile", size, kCard, 28));
    auto* tap = tile->AddComponent<engine::Button>();
    // The whole card and the download button below lead to the same PerformOnClickButton, so the
    // element decides from its own state what a tap does.
    tap->OnClick().Add([ref = engine::Ref<StoryUIElement>(element)] {
        if (ref) ref->PerformOnClickButton();
    });
    // A 4:3 picture with 12 units free at each side: a tile 324 wide gives 300 by 225. Its centre
    // then lies 12 + 112.5 = 124.5 below the tile's top edge, which leaves the same 12 above it.
    const Vector2 picture{size.x - 24, (size.x - 24) * 0.75f};
    engine::GameObject* thumb =
        SceneKit::Object("Thumbnail", tile->GetTransform(), {0.5f, 1}, {0, -12 - picture.y / 2}, picture);
    auto* raw = thumb->AddComponent<engine::RawImage>();
    raw->SetRaycastTarget(false);
    raw->SetColor({0.93f, 0.90f, 0.84f, 1});
    auto* remote = thumb->AddComponent<UIRemoteImage>();
    remote->isLoadOnRecieveUrl = true;
    // The remote image and the RawImage share one object; this tells the loader which of them
    // receives the picture.
    remote->SetDynamicImage(raw);
    element->Thumbnail = remote;
    engine::Text* title = Label(tile->GetTransform(), "Title", story.StoryName.value_or(""), {0.5f, 0}, {0, 40},
                                {size.x - 20, 64}, 30, Table::kTitle);
    // A long title shrinks from 30 down to 20 to fit its box.
    title->SetResizeTextForBestFit(true);
    title->SetResizeTextMinSize(20);
    title->SetResizeTextMaxSize(30);

    // Created without a sprite and at no particular size, so Place stretches it over the whole
    // thumbnail and the colour alone makes the dimming.
    auto* overlay = Quiet(SceneKit::Picture("DownloadOverlay", thumb->GetTransform(), nullptr, {0.5f, 0.5f}, {0, 0}));
    SceneKit::Place(overlay->GetGameObject(), {0, 0}, picture);
    overlay->SetColor(kDim);
    overlay->GetGameObject()->SetActive(false);
    element->DownloadOverlay = overlay;
    element->LoaderBG =
        Quiet(SceneKit::Picture("LoaderBG", thumb->GetTransform(),
                                Round(engine::ShapeKind::Ring, 130, kRingBack, 0.72f), {0.5f, 0.5f}, {0, 0}));
    // Same size and hole as LoaderBG, so the filled part covers the back ring exactly.
    element->Loader = Quiet(SceneKit::Picture(
        "Loader", thumb->GetTransform(), Round(engine::ShapeKind::Ring, 130, kRingFill, 0.72f), {0.5f, 0.5f}, {0, 0}));
    // The fill amount works only on an image of the Filled type. Zero shows an empty ring, so a
    // download starts from nothing.
    element->Loader->SetType(engine::Image::Type::Filled);
    element->Loader->SetFillMethod(engine::Image::FillMethod::Radial360);
    element->Loader->SetFillAmount(0);
    element->LoaderBG->GetGameObject()->SetActive(false);
    element->Loader->GetGameObject()->SetActive(false);

    SceneKit::RoundStyle round;
    round.size = 96;
    round.fill = {0.98f, 0.55f, 0.20f, 1};
    round.rim = Color::White();
    round.rimWidth = 6;
    // Anchored to the picture's lower right corner: half of the 96 unit button is 48, so it sits
    // flush with both edges.
    engine::Button* download =
        SceneKit::RoundButton("DownloadButton", thumb->GetTransform(), kDownload, {1, 0}, {-48, 48}, round);
    download->OnClick().Add([ref = engine::Ref<StoryUIElement>(element)] {
        if (ref) ref->PerformOnClickButton();
    });
    element->DownloadButton = download;
    // Takes the same corner as the download button and starts hidden, so a new tile shows the
    // button and not the tick.
    element->TickMark = Quiet(SceneKit::Picture("TickMark", thumb->GetTransform(),
                                                engine::ArtKit::Current().Emoji(kTick, 72), {1, 0}, {-44, 44}));
    element->TickMark->GetGameObject()->SetActive(false);
    return element;
}

engine::Button* Round(const std::string& name, engine::Transform* parent, const char* emoji, Vector2 anchor, Vector2 at,
                      float size, Color fill) {
    SceneKit::RoundStyle style;
    style.size = size;
    style.fill = fill;
    style.rim = Color::White();
    style.rimWidth = 8;
    return SceneKit::RoundButton(name, parent, emoji, anchor, at, style);
}

}  // namespace

// Wires everything while the manager is still inactive and activates it at the end. Moving that
// activation up would run Awake and OnEnable before the row can be filled, and PopulateMenu would
// return without building a tile.
void StoryScene::Build() {
    const Table::Layout& layout = CurrentLayout();
    auto& art = engine::ArtKit::Current();
    const SceneStage stage = SceneStage::Build(kName, Table::kBackdrop, SceneStage::OverlayExpanded(layout.reference));
    engine::GameObject* root = stage.root;
    engine::Transform* canvas = stage.canvas;

    auto* sounds = engine::GameObject::Create("AudioController", root->GetTransform())->AddComponent<AudioController>();
    sounds->audioData = Sounds();

    // The library.
    engine::GameObject* library = SceneKit::InactiveRoot("Library", canvas);
    // InactiveRoot hands back a hidden object. The library is shown at once, while the reader made
    // the same way further down stays hidden until a story is opened.
    library->SetActive(true);
    Label(library->GetTransform(), "Title", LocalizedText::GetLocalizedText("Cabin_Story").value_or("Stories"),
          {0.5f, 1}, {0, -90}, {700, 110}, 76, Table::kTitle);
    SceneKit::Picture("Books", library->GetTransform(), art.Emoji(kBooks, 110), {0.5f, 1}, {layout.booksX, -90});
    const float rowHeight = layout.tileSize.y + 40;
    engine::GameObject* view =
        SceneKit::Object("ScrollView", library->GetTransform(), {0.5f, 0.5f}, {0, layout.rowY}, {0, rowHeight});
    // The anchors stretch the view across the library's width, so the size's x is now a difference
    // and not a width: an inset of 150 makes the view 300 narrower than its parent.
    RectTransform::Of(view)->SetAnchors({0, 0.5f}, {1, 0.5f});
    RectTransform::Of(view)->SetSizeDelta({-2 * layout.rowInset, rowHeight});
    // The clear image paints nothing but gives a drag that starts between two tiles something to
    // hit.
    view->AddComponent<engine::Image>()->SetColor(Color::Clear());
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    engine::GameObject* content = RectTransform::CreateObject("Row", view->GetTransform());
    scroll->SetContent(RectTransform::Of(content));
    scroll->SetViewport(RectTransform::Of(view));

    auto* managerObject = engine::GameObject::Create("StoryManager", root->GetTransform());
    // Inactive before the component is added, so that Awake waits for the fields set below.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<StoryManager>();
    manager->audioController = sounds;
    manager->panel = content->GetTransform();
    const engine::Ref<StoryManager> managerRef(manager);
    manager->tileBuilder = [managerRef, &layout](engine::Transform* row, std::size_t index) -> StoryUIElement* {
        // The index is checked against the live list, and a null result makes PopulateMenu skip
        // the tile.
        if (!managerRef || index >= managerRef->StoryCollection.size()) return nullptr;
        return BuildTile(row, index, layout, managerRef->StoryCollection[index]);
    };
    // The row's width for its tiles, so it scrolls as far as the last.
    const auto sizeRow = [content, &layout](std::size_t tiles) {
        // Anchored and pivoted at the view's left edge, so the row grows to the right and starts
        // at its first tile. With margin 40, gap 40 and tiles 300 wide, three tiles give 80 + 3 *
        // 340 = 1100; the last tile ends at 1020, so some room is left after it.
        auto* rect = RectTransform::Of(content);
        rect->SetAnchors({0, 0}, {0, 1});
        rect->SetPivot({0, 0.5f});
        rect->SetSizeDelta({Table::kLandscape.tileGap * 2 + tiles * (layout.tileSize.x + layout.tileGap), 0});
        rect->SetAnchoredPosition({0, 0});
    };

    // The sign places the arrow and also gives its scroll direction. `-side` moves each arrow
    // inwards from its own edge: halfway into the inset, or 150 where the layout has no inset.
    for (const float side : {-1.0f, 1.0f}) {
        engine::Button* arrow =
            Round(side < 0 ? "ScrollLeft" : "ScrollRight", library->GetTransform(), side < 0 ? kPrev : kNext,
                  {side < 0 ? 0.0f : 1.0f, 0.5f},
                  {-side * (layout.rowInset > 0 ? layout.rowInset / 2 : 150), layout.rowY + layout.rowArrowY}, 110,
                  {0.55f, 0.42f, 0.85f, 1});
        arrow->OnClick().Add([scroll = engine::Ref<engine::ScrollRect>(scroll), side] {
            if (!scroll) return;
            // The position runs from 0 at the left end to 1 at the right. From 0, three taps give
            // 0.34, 0.68 and then 1.02, which is clamped to 1.
            const float at = scroll->HorizontalNormalizedPosition() + side * 0.34f;
            scroll->SetNormalizedPosition({std::clamp(at, 0.0f, 1.0f), 0});
        });
    }

    // The reader.
    engine::GameObject* reader = SceneKit::InactiveRoot("Reader", canvas);
    auto* ui = reader->AddComponent<StoryUI>();
    ui->readerPanel = reader;
    ui->menuContainer = library;
    ui->manager = manager;
    // The edge is 36 larger than the book in both directions and shares its centre, so an 18 unit
    // border shows all round.
    engine::GameObject* edge =
        SceneKit::Panel("BookEdge", reader->GetTransform(), layout.bookCentre, layout.bookSize + Vector2{36, 36},
                        Table::kBookEdge, 26, "Story/BookEdge")
            ->GetGameObject();
    Quiet(edge->GetComponent<engine::Image>());
    engine::GameObject* bookObject =
        SceneKit::Object("Book", reader->GetTransform(), {0.5f, 0.5f}, layout.bookCentre, layout.bookSize);
    auto* book = bookObject->AddComponent<PageCurlBook>();
    ui->storyBook = book;
    // The closed book's left side: the cover's inside, a plain page with the books' mark.
    auto coverLeft = SceneKit::RoundedRect("Story/CoverLeft", {400, 300}, {0.93f, 0.78f, 0.55f, 1}, 0);
    ui->BookCoverLeftSprite = coverLeft;
    // Lies over the middle of the book, so it must not take touches: a page drag may start on it.
    SceneKit::Picture("Spine", reader->GetTransform(),
                      SceneKit::RoundedRect("Story/Spine", {6, layout.bookSize.y}, {0, 0, 0, 0.18f}, 0), {0.5f, 0.5f},
                      layout.bookCentre)
        ->SetRaycastTarget(false);

    // The cover's title goes on the left half: for a book 1200 wide its centre is 300 left of the
    // middle and its box is 600 - 60 = 540 wide.
    ui->coverTitle = Label(reader->GetTransform(), "CoverTitle", "", {0.5f, 0.5f},
                           layout.bookCentre - Vector2{layout.bookSize.x / 4, 0},
                           {layout.bookSize.x / 2 - 60, layout.bookSize.y - 60}, layout.textSize + 8, Table::kTitle);
    ui->coverTitle->SetRaycastTarget(false);
    // The text either lies on the right half of the book or has a place of its own, as the layout
    // says. Only in the second case is a card made for it, so ui->textCard is left unset in the
    // first.
    const Vector2 textAt =
        layout.textOnPage ? layout.bookCentre + Vector2{layout.bookSize.x / 4, 0} : layout.textCentre;
    engine::GameObject* card = nullptr;
    if (!layout.textOnPage) {
        card = SceneKit::Panel("TextCard", reader->GetTransform(), layout.textCentre, layout.textCard + Vector2{30, 30},
                               {1, 0.98f, 0.92f, 1}, 30, "Story/TextCard")
                   ->GetGameObject();
        Quiet(card->GetComponent<engine::Image>());
        ui->textCard = card;
    }
    engine::GameObject* textObject = SceneKit::Object(
        "PageText", reader->GetTransform(), {0.5f, 0.5f}, textAt,
        layout.textOnPage ? Vector2{layout.bookSize.x / 2 - 70, layout.bookSize.y - 60} : layout.textCard);
    SceneKit::LabelStyle textStyle{layout.textSize, Table::kInk};
    ui->pageTextContainer = SceneKit::AddLabel(textObject, "", textStyle);
    // Page texts differ in length, so the size adapts between 24 and the layout's own text size.
    ui->pageTextContainer->SetResizeTextForBestFit(true);
    ui->pageTextContainer->SetResizeTextMinSize(24);
    ui->pageTextContainer->SetResizeTextMaxSize(layout.textSize);
    ui->pageNumberText = Label(reader->GetTransform(), "PageNumber", "", {0.5f, 0.5f}, {0, layout.pageNumberY},
                               {200, 56}, 40, Table::kTitle);

    auto* narration = reader->AddComponent<StoryNarration>();
    auto* voice = engine::GameObject::Create("Narration", reader->GetTransform())->AddComponent<engine::AudioSource>();
    // Otherwise showing the reader could start the source by itself; playing is left to
    // StoryNarration, which seeks to the page's first word before it starts.
    voice->SetPlayOnAwake(false);
    narration->storyAudio = voice;
    ui->narration = narration;
    auto* pageTurn =
        engine::GameObject::Create("PageTurn", reader->GetTransform())->AddComponent<engine::AudioSource>();
    pageTurn->SetPlayOnAwake(false);
    ui->pageTurnAudio = pageTurn;
    ui->pageTurnSound = SoundSynth::Tap("PageTurn");
    // The sound's real length, which CreateAdjustedTimeStamps adds to the waits so that the first
    // word comes after the page sound. Without a sound there is nothing to wait for.
    narration->pageTurnSeconds = ui->pageTurnSound ? ui->pageTurnSound->Length() : 0;
    const engine::Ref<StoryUI> uiRef(ui);
    // The narration knows nothing of the label: it sends the whole page as rich text after each
    // change, and this puts it on show.
    narration->onPageText = [uiRef](const std::string& text) {
        if (uiRef && uiRef->pageTextContainer) uiRef->pageTextContainer->SetText(text);
    };
    // Goes through the same handler as a real page turn but with the current page, no page sound
    // and highlighting allowed. Unmuting uses it, and so does play after the page has been read to
    // its end.
    narration->replayPage = [uiRef] {
        if (uiRef && uiRef->storyBook) uiRef->OnFlipPage(uiRef->storyBook->currentPage, false, true);
    };
    // Raised when a turn completes, whether by drag or by button, so both lay out the new page in
    // the same way.
    book->OnFlipWithNextPage.Add(ui, &StoryUI::OnFlipPage);

    const Color arrowFill{0.98f, 0.55f, 0.20f, 1};
    engine::Button* next = Round("NextPage", reader->GetTransform(), kNext, {1, 0.5f},
                                 {-layout.arrowInset, layout.arrowY}, 110, arrowFill);
    next->OnClick().Add([uiRef] {
        if (uiRef) uiRef->SimulatedNextPage();
    });
    engine::Button* prev =
        Round("PrevPage", reader->GetTransform(), kPrev, {0, 0.5f}, {layout.arrowInset, layout.arrowY}, 110, arrowFill);
    prev->OnClick().Add([uiRef] {
        if (uiRef) uiRef->SimulatedPrevPage();
    });
    // StoryUI gets the objects and not the buttons, so it can show or hide an arrow as a whole.
    ui->nextPageButton = next->GetGameObject();
    ui->prevPageButton = prev->GetGameObject();

    engine::Button* mute = Round("Mute", reader->GetTransform(), kSpeaker, {1, 1}, {-96, -96}, 110, Table::kMuteOn);
    ui->muteIconBG = mute->GetGameObject()->GetComponent<engine::Image>();
    ui->muteIcon =
        Quiet(SceneKit::Picture("MutedIcon", mute->GetTransform(), art.Emoji(kMuted, 68), {0.5f, 0.5f}, {0, 0}));
    // Alpha 0 hides the muted mark at the start, when the narration is not muted and the speaker
    // shows; the object itself stays active.
    ui->muteIcon->SetColor({1, 1, 1, 0});
    mute->OnClick().Add([uiRef] {
        if (uiRef) uiRef->AudioMute();
    });
    ui->audioOption = mute->GetGameObject();
    // 130 to the left of the mute button: both are 110 wide, which leaves 20 between them.
    engine::Button* pause =
        Round("PauseButton", reader->GetTransform(), kPause, {1, 1}, {-226, -96}, 110, {0.55f, 0.42f, 0.85f, 1});
    pause->OnClick().Add([uiRef] {
        if (uiRef) uiRef->PauseStory();
    });

    // The big pause or play mark that shows for two seconds after the pause button.
    engine::GameObject* overlay =
        SceneKit::Object("PausePlay", reader->GetTransform(), {0.5f, 0.5f}, layout.bookCentre, {200, 200});
    auto* group = overlay->AddComponent<engine::CanvasGroup>();
    // Invisible and open to touches, so the book under the mark can still be dragged. Alpha on the
    // group fades both marks together.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    ui->pausePlayCanvasGroup = group;
    ui->pauseStoryButton =
        Quiet(SceneKit::Picture("Pause", overlay->GetTransform(), art.Emoji(kPause, 180), {0.5f, 0.5f}, {0, 0}))
            ->GetGameObject();
    ui->playStoryButton =
        Quiet(SceneKit::Picture("Play", overlay->GetTransform(), art.Emoji(kPlay, 180), {0.5f, 0.5f}, {0, 0}))
            ->GetGameObject();
    // One of the two marks is active at a time, and pause is the first.
    ui->playStoryButton->SetActive(false);

    // Sits on the canvas and not in the reader, so one button serves both views. It calls the same
    // method as the hardware back key, which closes an open reader before it leaves the scene.
    engine::Button* back = SceneKit::BackButton(canvas);
    back->OnClick().Add([managerRef] {
        if (managerRef) managerRef->OnBackButtonClicked();
    });

    // A StoryUI that is gone reports a closed reader, so back still leads to the main menu.
    manager->readerOpen = [uiRef] { return uiRef && uiRef->IsOpen(); };
    manager->closeReader = [uiRef] {
        if (uiRef) uiRef->BackToStories();
    };
    // The last step of a download: StoryManager::DisplayStory calls this with the loaded pictures
    // and clip. The clip is taken by value and moved on.
    manager->onStoryReady = [uiRef](const GameData::StoryData& story, const StoryManager::Textures& textures,
                                    StoryManager::Clip clip) {
        if (uiRef) uiRef->DisplayStoryPage(story, textures, std::move(clip));
    };

    SceneSystems::Place(root->GetTransform());
    root->SetActive(true);
    // Runs Awake, which loads the catalogue, and OnEnable, which builds the tiles. The callbacks
    // above have to be set by now.
    managerObject->SetActive(true);
    // Only after the activation, since StoryCollection is empty until Awake has filled it and the
    // row would get no room for tiles.
    sizeRow(manager->StoryCollection.size());
    // The scene's greeting plays only on arrival from the main menu; a missing loader means
    // silence.
    if (const auto* loader = UISceneLoader::Instance(); loader && loader->PreviousSceneName == "MainMenu")
        sounds->PlayAudioByTag("Story");
}
