/*
 * Builds the hub's object tree in code: a main page with a level bar and a scrolling row of
 * category tiles, a settings page, and one page per category. Each page is a holder carrying the
 * page component, with an inactive child root that is given to it through SetPanelRoot. The
 * buttons move between pages through PageStacker or through methods of the page components, which
 * they reach by Refs. Build returns the hub switched off, so the caller decides when it appears.
 */
#include "main_menu/category_hub/CategoryHubTemplate.h"

#include <algorithm>
#include <string>

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "main_menu/category_hub/ActivitesPanel.h"
#include "main_menu/category_hub/ArrangementsPanel.h"
#include "main_menu/category_hub/AutoScrolling.h"
#include "main_menu/category_hub/CategoryHubData.h"
#include "main_menu/category_hub/FashionPanel.h"
#include "main_menu/category_hub/FoodPanel.h"
#include "main_menu/category_hub/JsonManager.h"
#include "main_menu/category_hub/MainPanel.h"
#include "main_menu/category_hub/MenuManager.h"
#include "main_menu/category_hub/MerrowinActivityType.h"
#include "main_menu/category_hub/SettingPanel.h"
#include "main_menu/category_hub/VehiclesPanel.h"
#include "ui/pages/PageStacker.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using A = Merrowin::Constants::Activities;
using Kestrelwood::Common::PageStacker;

constexpr const char* kBackArrow = "\xE2\xAC\x85\xEF\xB8\x8F";
constexpr const char* kStar = "\xE2\xAD\x90";
constexpr const char* kGear = "\xE2\x9A\x99\xEF\xB8\x8F";
constexpr const char* kSpeaker = "\xF0\x9F\x94\x8A";
constexpr const char* kNotes = "\xF0\x9F\x8E\xB5";
constexpr const char* kLeft = "\xE2\x97\x80\xEF\xB8\x8F";
constexpr const char* kRight = "\xE2\x96\xB6\xEF\xB8\x8F";
constexpr Color kRed{0.90f, 0.20f, 0.25f, 1};
constexpr Color kInk{0.22f, 0.16f, 0.40f, 1};
constexpr Color kPageGround{0.99f, 0.95f, 0.82f, 1};
constexpr Color kMainGround{0.80f, 0.93f, 0.99f, 1};
constexpr Color kTrack{0.88f, 0.88f, 0.92f, 1};
constexpr Color kBarGround{1, 1, 1, 0.9f};
constexpr Color kBarFill{1.0f, 0.78f, 0.20f, 1};
constexpr Color kVeil{1, 1, 1, 0.7f};
constexpr Color kRingFill{0.36f, 0.78f, 0.36f, 1};
constexpr Vector2 kTileSize{210, 260};
constexpr Vector2 kButtonSize{210, 220};
// Used between tiles, between cards in both directions, and as the margin around the tile row.
constexpr float kGap = 36;
constexpr int kPicturePixels = 120;

// Takes a decoration out of hit testing so that presses reach the button it lies on, and returns
// it so that calls can be nested.
engine::Image* Quiet(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Caption(engine::Transform* parent, const std::string& text, float width, int size) {
    // The box is 12 narrower than the card, so a 210-wide card gets a 198-wide caption with 6 free
    // on each side.
    engine::GameObject* object = SceneKit::Object("Caption", parent, {0.5f, 0}, {0, 45}, {width - 12, 70});
    SceneKit::LabelStyle style{size, Color::White()};
    style.outline = kInk;
    style.outlineWidth = 4;
    engine::Text* label = SceneKit::AddLabel(object, text, style);
    label->SetFontStyle(engine::Text::FontStyle::Bold);
    return label;
}

// Adds no click handler. The caller connects its own, since the main page, the settings page and
// the category pages each close in a different way.
engine::Button* BackButton(const std::string& name, engine::Transform* parent) {
    auto& art = engine::ArtKit::Current();
    engine::ShapeStyle disc;
    disc.kind = engine::ShapeKind::Circle;
    disc.width = disc.height = 120;
    disc.fill = Color::White();
    engine::Button* back = SceneKit::PictureButton(name, parent, art.Shape(disc), {0, 1}, {100, -100});
    Quiet(SceneKit::Picture("Arrow", back->GetTransform(), art.Emoji(kBackArrow, 76), {0.5f, 0.5f}, {0, 0}));
    return back;
}

// Where item `slot` of `count` sits in a centred row.
Vector2 RowPlace(int slot, int count, Vector2 size) {
    // Positions are item centres measured from the middle of the row. Five tiles of 210 with gaps
    // of 36 are 1050 + 144 = 1194 wide, so slot 0 lies at -597 + 105 = -492, slot 2 at 0 and slot
    // 4 at 492. `count` must be at least 1.
    const float width = count * size.x + (count - 1) * kGap;
    return {-width / 2 + size.x / 2 + slot * (size.x + kGap), 0};
}

// Where item `slot` of `count` sits in a centred grid of two columns, which fits a phone held either way.
Vector2 GridPlace(int slot, int count, Vector2 size) {
    // Rounds up, so that an odd last item gets a row of its own: 3 items take 2 rows.
    const int rows = (count + 1) / 2;
    const int row = slot / 2;
    // The number of items in this row, 2 or, in an odd last row, 1. With 3 items, slot 2 is alone
    // in its row and RowPlace centres it at x = 0, while slots 0 and 1 lie at -123 and 123.
    const int inRow = std::min(2, count - row * 2);
    const float height = rows * size.y + (rows - 1) * kGap;
    const Vector2 across = RowPlace(slot % 2, inRow, size);
    // y points up, so later rows have smaller values. Four cards 220 high make a grid of 440 + 36
    // = 476; the first row lies at 238 - 110 = 128 and the second at 128 - 256 = -128.
    return {across.x, height / 2 - size.y / 2 - row * (size.y + kGap)};
}

// A card with a picture and a caption that is a button.
engine::GameObject* Card(const std::string& name, engine::Transform* parent, Vector2 place, Vector2 size, Color colour,
                         const char* emoji, const char* caption) {
    const std::string artName = "CategoryHub/Card" + std::to_string(int(size.x)) + "_" +
                                std::to_string(int(colour.r * 255)) + "_" + std::to_string(int(colour.g * 255)) + "_" +
                                std::to_string(int(colour.b * 255));
    engine::Image* card = SceneKit::Panel(name, parent, place, size, colour, 44, artName);
    // The button gets no handler here. Callers fetch it from the returned object and add their
    // own.
    card->GetGameObject()->AddComponent<engine::Button>();
    Quiet(SceneKit::Picture("Picture", card->GetTransform(), engine::ArtKit::Current().Emoji(emoji, kPicturePixels),
                            {0.5f, 0.5f}, {0, 30}));
    Caption(card->GetTransform(), caption, size.x, 38);
    return card->GetGameObject();
}

// A page's own object stays on, so the page registry finds it; its root is what opens and closes.
engine::GameObject* PageHolder(const std::string& name, engine::Transform* hub) {
    engine::GameObject* holder = RectTransform::CreateObject(name, hub);
    // Fills the hub, so that page content anchored to edges and corners lands on those of the hub.
    RectTransform::Of(holder)->StretchToParent();
    return holder;
}

// Picks the page class for a category and returns it as the shared base, which is all the builder
// needs. VEHICLES has no case of its own and is served by the default, as is any value not listed.
CategoryPanel* AddCategoryPage(engine::GameObject* object, A category) {
    switch (category) {
        case A::ACTIVITIES:
            return object->AddComponent<ActivitesPanel>();
        case A::ARRANGEMENT:
            return object->AddComponent<ArrangementsPanel>();
        case A::FASHION:
            return object->AddComponent<FashionPanel>();
        case A::FOOD:
            return object->AddComponent<FoodPanel>();
        default:
            return object->AddComponent<VehiclesPanel>();
    }
}

CategoryPanel* BuildCategoryPage(engine::Transform* hub, const CategoryHubData::Category& entry) {
    auto& art = engine::ArtKit::Current();
    const std::string name = std::string(entry.caption);
    engine::GameObject* holder = PageHolder(std::string(entry.objectName) + "Page", hub);
    CategoryPanel* panel = AddCategoryPage(holder, entry.category);
    // The page is built under a root that is off, so nothing of it shows until the page is opened.
    engine::GameObject* page = SceneKit::InactiveRoot("Root", holder->GetTransform());
    page->AddComponent<engine::Image>()->SetColor(kPageGround);
    panel->SetPanelRoot(page);
    Quiet(
        SceneKit::Picture("TitlePicture", page->GetTransform(), art.Emoji(entry.emoji, 100), {0.5f, 1}, {-120, -100}));
    engine::TextStyle title;
    title.pixelSize = 64;
    title.bold = true;
    title.outlineColor = kInk;
    title.outlineWidth = 5;
    Quiet(SceneKit::Picture("Title", page->GetTransform(), art.Text(entry.caption, title), {0.5f, 1}, {70, -100}));

    engine::Button* back = BackButton("PageBackButton", page->GetTransform());
    // Takes this page off the stack through the same PageStacker that the category tile used to
    // add it.
    back->OnClick().Add([ref = engine::Ref<CategoryPanel>(panel)] {
        if (ref) PageStacker::RemovePage(ref.Get());
    });

    // Has no size of its own: it is only the origin from which the grid positions are measured, 50
    // below the middle of the page.
    engine::GameObject* row = SceneKit::Object("Buttons", page->GetTransform(), {0.5f, 0.5f}, {0, -50}, {0, 0});
    // The rows come from the panel, so the panel must exist before this point. Their number is the
    // grid's `count`, which fits only if the indexes run from 0 to one less than that number.
    const auto rows = panel->Rows();
    for (const auto* button : rows) {
        engine::GameObject* card = Card(button->name, row->GetTransform(),
                                        GridPlace(button->index, static_cast<int>(rows.size()), kButtonSize),
                                        kButtonSize, entry.colour, button->emoji, button->caption);
        // Marks the card with its category and game, so that code holding only the card can tell
        // what it stands for.
        auto* type = card->AddComponent<MerrowinActivityType>();
        type->Activity = entry.category;
        type->SubActivity = button->subActivity;
        // This list and Loader both grow by one on each pass, so the same position in each belongs
        // to the same card.
        panel->listOfSubActivity.emplace_back(type);
        // The index is copied into the handler; the tap comes long after this loop has ended.
        card->GetComponent<engine::Button>()->OnClick().Add(
            [ref = engine::Ref<CategoryPanel>(panel), index = button->index] {
                if (ref) ref->OnButtonClicked(index);
            });
        // The loading overlay: a veil with a ring that fills as the game loads.
        engine::Image* veil =
            Quiet(SceneKit::Panel("Loading", card->GetTransform(), {0, 0}, kButtonSize, kVeil, 44, "CategoryHub/Veil"));
        engine::ShapeStyle ring;
        ring.kind = engine::ShapeKind::Ring;
        ring.width = ring.height = 140;
        ring.fill = kRingFill;
        ring.innerRatio = 0.8f;
        engine::Image* loader =
            Quiet(SceneKit::Picture("Loader", veil->GetTransform(), art.Shape(ring), {0.5f, 0.5f}, {0, 30}));
        loader->SetType(engine::Image::Type::Filled);
        loader->SetFillMethod(engine::Image::FillMethod::Radial360);
        // Starts as an empty ring, so nothing of it is drawn until progress is reported.
        loader->SetFillAmount(0);
        // The veil is switched off while the ring under it stays on. The panel is given the ring,
        // not the veil, so the ring becomes visible only once its parent is on.
        veil->GetGameObject()->SetActive(false);
        panel->Loader.emplace_back(loader->GetGameObject());
    }
    return panel;
}

// A round white button with a picture on it.
engine::Button* RoundButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                            int size, const char* emoji) {
    SceneKit::RoundStyle style;
    style.size = static_cast<float>(size);
    style.rimWidth = 0;
    // Scales the picture to five eighths of the button in whole pixels: 160 gives 100, and 110
    // gives 550 / 8 = 68.
    style.emojiPixels = size * 5 / 8;
    return SceneKit::RoundButton(name, parent, emoji, anchor, position, style);
}

// Builds the settings page and fills the panel's references to its red lines and language label.
// The panel is returned so that the main page's settings button can open it.
SettingPanel* BuildSettingsPage(engine::Transform* hub) {
    engine::GameObject* holder = PageHolder("SettingsPage", hub);
    auto* settings = holder->AddComponent<SettingPanel>();
    engine::GameObject* page = SceneKit::InactiveRoot("Root", holder->GetTransform());
    page->AddComponent<engine::Image>()->SetColor(kPageGround);
    settings->SetPanelRoot(page);
    engine::Ref<SettingPanel> ref(settings);
    BackButton("PageBackButton", page->GetTransform())->OnClick().Add([ref] {
        if (ref) ref->OnBackKeyPressed();
    });
    Quiet(SceneKit::Picture("Title", page->GetTransform(), engine::ArtKit::Current().Emoji(kGear, 100), {0.5f, 1},
                            {0, -100}));
    // One row per switch, so both are built by the same loop and differ only in name, picture,
    // place, target field and handler.
    struct Switch {
        const char* name;
        const char* emoji;
        float x;
        // A reference to the panel's own field, so assigning to it in the loop fills sfxRedLine or
        // musicRedLine directly.
        engine::Ref<engine::GameObject>& line;
        void (SettingPanel::*onClick)();
    };
    const Switch switches[] = {{"SoundButton", kSpeaker, -110, settings->sfxRedLine, &SettingPanel::OnClick_SFX},
                               {"MusicButton", kNotes, 110, settings->musicRedLine, &SettingPanel::OnClick_Music}};
    for (const Switch& s : switches) {
        engine::Button* button = RoundButton(s.name, page->GetTransform(), {0.5f, 0.5f}, {s.x, 60}, 160, s.emoji);
        // Copies the member pointer out of the table row, because the table is a local that is
        // gone by the time of a tap.
        button->OnClick().Add([ref, onClick = s.onClick] {
            if (ref) (ref.Get()->*onClick)();
        });
        engine::Image* line = Quiet(
            SceneKit::Panel("RedLine", button->GetTransform(), {0, 0}, {170, 18}, kRed, 9, "CategoryHub/RedLine"));
        // Turns the 170 by 18 bar so that it strikes through the 160-wide button. Being a child of
        // the button it moves with it, and being quiet it leaves the button open to taps.
        line->GetTransform()->SetLocalEulerAngles({0, 0, 45});
        s.line = line->GetGameObject();
    }
    RoundButton("LeftArrow", page->GetTransform(), {0.5f, 0.5f}, {-230, -140}, 110, kLeft)->OnClick().Add([ref] {
        if (ref) ref->OnClick_LeftArrow();
    });
    RoundButton("RightArrow", page->GetTransform(), {0.5f, 0.5f}, {230, -140}, 110, kRight)->OnClick().Add([ref] {
        if (ref) ref->OnClick_RightArrow();
    });
    SceneKit::LabelStyle style{44, Color::White()};
    style.outline = kInk;
    style.outlineWidth = 4;
    // The label starts empty, for the panel to fill. Its width of 320 reaches from -160 to 160,
    // and the 110-wide arrows centred at -230 and 230 end at -175 and 175, which leaves 15 between
    // them.
    settings->languageText = SceneKit::AddLabel(
        SceneKit::Object("Language", page->GetTransform(), {0.5f, 0.5f}, {0, -140}, {320, 80}), "", style);
    return settings;
}

// Builds the bar and stores its changeable parts, the level text, the fill and the star count, in
// the main panel, which needs them to show progress.
void BuildLevelBar(engine::Transform* page, MainPanel* main) {
    auto& art = engine::ArtKit::Current();
    engine::Image* bar = Quiet(SceneKit::Panel("LevelBar", page, {0, 0}, {360, 90}, kBarGround, 45, "CategoryHub/Bar"));
    auto* rect = RectTransform::Of(bar->GetGameObject());
    // Moves the bar from the middle of the page to its top centre; the position set next is
    // measured from there.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Centred and narrow enough to sit between the back and settings buttons on a 720-wide screen.
    rect->SetAnchoredPosition({0, -100});
    // The level on a star at the left, the stars towards the next level on a track, their count at the right.
    Quiet(SceneKit::Picture("Star", bar->GetTransform(), art.Emoji(kStar, 76), {0, 0.5f}, {50, 0}));
    SceneKit::LabelStyle level{32, kInk};
    main->_levelText =
        SceneKit::AddLabel(SceneKit::Object("Level", bar->GetTransform(), {0, 0.5f}, {50, -2}, {70, 70}), "1", level);
    main->_levelText->SetFontStyle(engine::Text::FontStyle::Bold);
    // Lets a line taller than its box still be drawn instead of being dropped.
    main->_levelText->SetVerticalOverflow(engine::Text::VerticalWrapMode::Overflow);
    Quiet(SceneKit::Panel("Track", bar->GetTransform(), {0, 0}, {180, 34}, kTrack, 17, "CategoryHub/Track"));
    // Has the same place, size and corner radius as the track, so a full bar covers it exactly. At
    // 180 in a bar of 360 it leaves 90 on each side for the star and the count.
    engine::Image* fill =
        Quiet(SceneKit::Panel("Fill", bar->GetTransform(), {0, 0}, {180, 34}, kBarFill, 17, "CategoryHub/BarFill"));
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // Empty at first, in step with the starting texts of level 1 and 0 stars.
    fill->SetFillAmount(0);
    main->_starFillBar = fill;
    main->_starText =
        SceneKit::AddLabel(SceneKit::Object("Stars", bar->GetTransform(), {1, 0.5f}, {-42, 0}, {80, 70}), "0", level);
    main->_starText->SetVerticalOverflow(engine::Text::VerticalWrapMode::Overflow);
}

}  // namespace

engine::GameObject* CategoryHubTemplate::Build(engine::Transform* parent) {
    engine::GameObject* hub = SceneKit::InactiveRoot("CategoryHub", parent);
    hub->AddComponent<JsonManager>();
    hub->AddComponent<MenuManager>();

    // The main page is made before the others, so the settings and category pages lie in front of
    // it when they open.
    engine::GameObject* holder = PageHolder("MainPage", hub->GetTransform());
    auto* main = holder->AddComponent<MainPanel>();
    engine::GameObject* mainPage = SceneKit::InactiveRoot("Root", holder->GetTransform());
    mainPage->AddComponent<engine::Image>()->SetColor(kMainGround);
    main->SetPanelRoot(mainPage);
    engine::Button* back = BackButton("HubBackButton", mainPage->GetTransform());
    back->OnClick().Add([ref = engine::Ref<MainPanel>(main)] {
        if (ref) ref->BackButtonClicked();
    });
    BuildLevelBar(mainPage->GetTransform(), main);
    // Built before the settings button, whose handler needs the finished panel.
    SettingPanel* settings = BuildSettingsPage(hub->GetTransform());
    RoundButton("SettingsButton", mainPage->GetTransform(), {1, 1}, {-100, -100}, 120, kGear)
        ->OnClick()
        .Add([ref = engine::Ref<SettingPanel>(settings)] {
            if (ref) PageStacker::AddPage(ref.Get());
        });

    // The band is 260 + 2 * 36 = 332 high, leaving one gap above and below the tiles. Its width of
    // 0 becomes the full width of the page through the anchors set next.
    engine::GameObject* view =
        SceneKit::Object("ScrollView", mainPage->GetTransform(), {0.5f, 0.5f}, {0, -40}, {0, kTileSize.y + 2 * kGap});
    RectTransform::Of(view)->SetAnchors({0, 0.5f}, {1, 0.5f});
    // An invisible picture gives drags that start between the tiles something to land on.
    view->AddComponent<engine::Image>()->SetColor(Color::Clear());
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // Taken from the table, so a category added there widens the row and gets its tile without a
    // change here.
    constexpr int count = static_cast<int>(std::size(CategoryHubData::kCategories));
    // One gap more than RowPlace counts between the tiles on each side: 5 * 210 + 6 * 36 = 1266,
    // against 1194 for the tiles and inner gaps alone. The outer tiles therefore keep a margin of
    // 36 at both ends of the scroll.
    const float rowWidth = count * kTileSize.x + (count + 1) * kGap;
    engine::GameObject* content =
        SceneKit::Object("Content", view->GetTransform(), {0.5f, 0.5f}, {0, 0}, {rowWidth, kTileSize.y});
    scroll->SetContent(RectTransform::Of(content));
    scroll->SetViewport(RectTransform::Of(view));
    main->mainPanelScrollRect = scroll;
    // The row glides in from beyond the left edge of the widest screen.
    auto* slide = hub->AddComponent<AutoScrolling>();
    slide->scrollView = view;
    // Replaces the component's default of -7500. Over the slide's 1.2 seconds the row covers 1400
    // units, about 1167 a second.
    slide->fromX = -1400.0f;

    for (int slot = 0; slot < count; ++slot) {
        const auto& entry = CategoryHubData::kCategories[slot];
        // The page is built before its tile, because the tile's handler keeps a Ref to it.
        CategoryPanel* page = BuildCategoryPage(hub->GetTransform(), entry);
        engine::GameObject* tile = Card(entry.objectName, content->GetTransform(), RowPlace(slot, count, kTileSize),
                                        kTileSize, entry.colour, entry.emoji, entry.caption);
        // Only the category is set; a tile stands for a whole page, not for one game.
        tile->AddComponent<MerrowinActivityType>()->Activity = entry.category;
        main->listOfActivity.emplace_back(tile->GetComponent<MerrowinActivityType>());
        tile->GetComponent<engine::Button>()->OnClick().Add([ref = engine::Ref<CategoryPanel>(page)] {
            if (!ref) return;
            // The main page is asked for before the category page is added, so that it lies
            // beneath on the stack and is uncovered when the category page is removed. It is
            // looked up at the tap and skipped if there is none.
            if (auto* main = MainPanel::Instance.Get()) main->MainPanelAdd();
            PageStacker::AddPage(ref.Get());
        });
    }
    return hub;
}
