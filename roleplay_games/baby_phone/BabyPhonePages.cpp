/*
 * Builds the eight section pages in code and fills in the controllers that run them. Small drawing
 * helpers come first, then one builder per kind of page, and Build at the end prepares the shared
 * animal and contact lists and calls the builders. A page builder lays out an inactive page, adds
 * its controller and hands it the objects, the data and factory closures. Those closures create
 * items after the builder has returned, so they capture sizes by value. The item factories find
 * the next free place by counting the content's children, so a content object may hold nothing but
 * its items.
 */
#include "roleplay_games/baby_phone/BabyPhonePages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "roleplay_games/baby_phone/BabyPhoneData.h"
#include "roleplay_games/baby_phone/BabyPhoneSoundController.h"
#include "roleplay_games/baby_phone/BabyPhoneSounds.h"
#include "roleplay_games/baby_phone/BabyPhoneTable.h"
#include "roleplay_games/baby_phone/BabyPhoneTutorialController.h"
#include "roleplay_games/baby_phone/CallModuleController.h"
#include "roleplay_games/baby_phone/CallingScreen.h"
#include "roleplay_games/baby_phone/ChatController.h"
#include "roleplay_games/baby_phone/ContactController.h"
#include "roleplay_games/baby_phone/EmojiPanel.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::Vector2;
using T = BabyPhoneTable;

// As an anchor this makes positions count from the parent's middle, x to the right and y upwards.
// The top edge of a page is therefore at screen.y / 2 and the bottom edge at -screen.y / 2.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Color kTile{1, 1, 1, 1};
constexpr Color kPanel{0.86f, 0.92f, 0.98f, 1};
constexpr Color kSentBubble{0.55f, 0.88f, 0.55f, 1};
constexpr Color kCallGreen{0.20f, 0.75f, 0.35f, 1};
constexpr Color kHangUpRed{0.92f, 0.25f, 0.25f, 1};
constexpr Color kCallBack{0.16f, 0.30f, 0.45f, 1};

engine::SpritePtr Emoji(const char* emoji, int pixels) { return engine::ArtKit::Current().Emoji(emoji, pixels); }

// `pixels` is the diameter. With the default clear rim of width 0 the disc has no outline.
engine::SpritePtr Disc(Color fill, int pixels, Color rim = Color::Clear(), int rimWidth = 0) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::Circle;
    style.width = style.height = pixels;
    style.fill = fill;
    style.outline = rim;
    style.outlineWidth = rimWidth;
    return engine::ArtKit::Current().Shape(style);
}

// Takes the image out of hit testing, so a decoration can't catch a tap or drag meant for what
// lies under it. It returns the same pointer so that a creation call can be wrapped in it; the
// pointer is used unchecked and must not be null.
engine::Image* Quiet(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

// The height asked for is only a minimum. The 76 px digits of the call page ask for 100 and get 76
// * 1.7 = 129.2, so a neighbour has to leave room for the larger box.
engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size, Color colour,
                    Vector2 at, Vector2 box) {
    // A box shorter than the font's line would drop the line.
    engine::GameObject* object = SceneKit::Object(name, parent, kCentre, at, {box.x, std::max(box.y, size * 1.7f)});
    SceneKit::LabelStyle style;
    style.size = size;
    style.color = colour;
    return SceneKit::AddLabel(object, text, style);
}

// Words drawn as a picture: they show inside the clipped strips too.
engine::Image* Words(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                     Color colour, Vector2 anchor, Vector2 at) {
    // The wording is drawn into the sprite here, so changing it later takes a new picture, unlike
    // the Text that Label returns.
    engine::TextStyle style;
    style.pixelSize = size;
    style.color = colour;
    style.bold = true;
    return Quiet(SceneKit::Picture(name, parent, engine::ArtKit::Current().Text(text, style), anchor, at));
}

// A small bounce on every tap, so each press is seen.
void Bounce(engine::Button* button) {
    // The listener holds a Ref and tests it, since the button may be gone by the time it runs.
    button->OnClick().Add([t = engine::Ref<engine::Transform>(button->GetTransform())] {
        if (!t) return;
        // The scale goes back to 1 first: a second tap within the 0.3 of the punch would otherwise
        // start from a half-stretched button. A button given this bounce must therefore have 1 as
        // its resting scale.
        t->SetLocalScale({1, 1, 1});
        engine::TransformTweens::PunchScale(t.Get(), {0.15f, 0.15f, 0}, 0.3, 6);
    });
}

// A tile button: a rounded square with an emoji (or a picture) on it.
engine::Button* Tile(engine::Transform* parent, const std::string& name, engine::SpritePtr face, Vector2 at, float size,
                     Color fill = kTile) {
    // The whole-number size becomes part of the sprite's name, so the 104 keys of the chat and the
    // 110 icons of the sound pages have separate names. The corner is a fifth of the side, 22 for
    // a tile of 110.
    const auto pixels = static_cast<int>(size);
    engine::Button* button = SceneKit::PictureButton(
        name, parent, SceneKit::RoundedRect("BabyPhone/Tile" + std::to_string(pixels), {size, size}, fill, size / 5),
        kCentre, at);
    // The face has to stay the tile's first child: the chat and sound pages fetch it with
    // GetChild(0) to set its size.
    Quiet(SceneKit::Picture("Face", button->GetTransform(), std::move(face), kCentre, {0, 0}));
    Bounce(button);
    return button;
}

// What a builder needs from a finished strip: `content` to fill and resize, `scroll` to hand to a
// controller.
struct Scroller {
    engine::ScrollRect* scroll;
    engine::Transform* content;
};

// A clipped scrolling strip of `box` at `at`; its content is `length` long along the scroll.
Scroller Strip(engine::Transform* parent, const std::string& name, Vector2 at, Vector2 box, bool horizontal) {
    // The viewport is the fixed window and the content is the larger sheet that moves behind it.
    // The mask on the viewport cuts off whatever sticks out.
    engine::GameObject* viewport = SceneKit::Object(name, parent, kCentre, at, box);
    viewport->AddComponent<engine::RectMask2D>();
    // The empty parts of the strip still take a drag.
    auto* catcher = viewport->AddComponent<engine::Image>();
    catcher->SetColor(Color::Clear());
    // The content hangs from the viewport's top left corner and gets the same corner as its pivot
    // below. Growing it then adds room only to the right and downwards, and the items already
    // placed keep their distance from that corner.
    engine::GameObject* content = SceneKit::Object("Content", viewport->GetTransform(), {0, 1}, {0, 0}, box);
    auto* rect = engine::RectTransform::Of(content);
    rect->SetPivot({0, 1});
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->SetContent(rect);
    scroll->SetViewport(engine::RectTransform::Of(viewport));
    // Exactly one axis scrolls, as the second flag is the opposite of the first.
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(!horizontal);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    return {scroll, content->GetTransform()};
}

// The size delta equals the real size only because the content's anchors meet in one point, as
// Strip sets them. Callers pass at least the viewport's size, so a short list still fills its
// window.
void Resize(engine::Transform* content, Vector2 size) {
    engine::RectTransform::Of(content->GetGameObject())->SetSizeDelta(size);
}

// A page over the whole screen, its corners rounded as the screen's.
engine::GameObject* Page(engine::Transform* sections, const char* name, Color background, Vector2 screen) {
    // The page starts inactive, which gives the builders time to fill the controller's fields
    // before it is first shown.
    engine::GameObject* page = SceneKit::InactiveRoot(name, sections);
    auto* back = page->AddComponent<engine::Image>();
    // The shape is white and named by the screen's width alone. The page's colour comes from the
    // tint set below, so pages with different backgrounds can use one shape.
    back->SetSprite(SceneKit::RoundedRect("BabyPhone/Page" + std::to_string(int(screen.x)), screen, Color::White(),
                                          T::kScreenCorner));
    back->SetColor(background);
    return page;
}

// The calling screen, inactive, covering the phone's screen so nothing behind it takes a tap.
std::function<CallingScreen*(engine::Transform*)> CallingScreens(Vector2 screen) {
    // Nothing is built until the returned function is called, and each call makes a new screen
    // under the given parent. `screen` is captured by value because the page builder has returned
    // by then.
    return [screen](engine::Transform* parent) -> CallingScreen* {
        engine::GameObject* root = SceneKit::InactiveRoot("CallingScreen", parent);
        auto* back = root->AddComponent<engine::Image>();
        back->SetSprite(SceneKit::RoundedRect("BabyPhone/Call" + std::to_string(int(screen.x)), screen, Color::White(),
                                              T::kScreenCorner));
        back->SetColor(kCallBack);
        const float h = screen.y;
        // The shorter side decides, so the picture fits both orientations. A 400 by 700 screen
        // gives a disc of 168 and a halo of 193.
        const float picture = std::min(screen.x, screen.y) * 0.42f;
        auto* ring = Quiet(SceneKit::Picture("Halo", root->GetTransform(),
                                             Disc({1, 1, 1, 0.25f}, static_cast<int>(picture * 1.15f)), kCentre,
                                             {0, h * 0.18f}));
        Quiet(
            SceneKit::Picture("Circle", ring->GetTransform(), Disc(kTile, static_cast<int>(picture)), kCentre, {0, 0}));
        // There is no sprite yet to take a size from, so the next line sets one: 78% of the disc,
        // about 131 for a disc of 168.
        auto* animal = Quiet(SceneKit::Picture("Animal", ring->GetTransform(), nullptr, kCentre, {0, 0}));
        SceneKit::Place(animal->GetGameObject(), {0, 0}, {picture * 0.78f, picture * 0.78f});
        engine::Text* words =
            Label(root->GetTransform(), "CallingText", "", 40, Color::White(), {0, -h * 0.16f}, {screen.x - 40, 60});
        SceneKit::RoundStyle style;
        style.size = 120;
        style.fill = kHangUpRed;
        style.rim = Color::White();
        style.rimWidth = 6;
        engine::Button* hangUp =
            SceneKit::RoundButton("HangUp", root->GetTransform(), "\xF0\x9F\x93\x9E", kCentre, {0, -h * 0.36f}, style);
        auto* calling = root->AddComponent<CallingScreen>();
        calling->CallingText = words;
        calling->CallingImage = animal;
        // The halo is the parent of the white disc and the animal, so moving or scaling it carries
        // all three together.
        calling->AnimalObject = ring->GetTransform();
        calling->audioSource = engine::AudioSource::FindOrAddQuiet(*root);
        calling->RingAudioClip = BabyPhoneSounds::Ring();
        hangUp->OnClick().Add([ref = engine::Ref<CallingScreen>(calling)] {
            if (ref) ref->CloseCallingScreen();
        });
        // The root is still inactive here; showing the screen is left to whoever called the
        // factory.
        return calling;
    };
}

// Turns table rows into sound data, in table order. `section` decides only where the sound clip is
// looked up; icon and voice are found the same way for all sections.
std::vector<BabyPhoneSoundDataContainer> Items(std::span<const T::Item> items, int section) {
    std::vector<BabyPhoneSoundDataContainer> list;
    int index = 0;
    for (const T::Item& item : items) {
        BabyPhoneSoundDataContainer data;
        data.Id = item.id;
        data.Icon = Emoji(item.emoji, 256);
        // Animals and ambient sounds are looked up by id, so their rows can be reordered freely.
        // Fruits and vegetables are looked up by position, so moving a row there pairs it with
        // another clip.
        switch (section) {
            case T::kAnimalSounds:
                data.SoundClip = BabyPhoneSounds::Animal(item.id);
                break;
            case T::kAmbientSounds:
                data.SoundClip = BabyPhoneSounds::Ambient(item.id);
                break;
            case T::kFruits:
                data.SoundClip = BabyPhoneSounds::Fruit(index);
                break;
            // Takes in every other section id as well, so only vegetables may arrive here; the
            // colours have their own builder below.
            default:
                data.SoundClip = BabyPhoneSounds::Vegetable(index);
                break;
        }
        data.Voice = AudioController::VoiceOr(item.id, nullptr);
        list.push_back(std::move(data));
        ++index;
    }
    return list;
}

// The colour rows carry a colour in place of an emoji, so the icon is a drawn disc. Its white rim
// of 10 keeps it apart from a background of a similar shade.
std::vector<BabyPhoneSoundDataContainer> Colours() {
    std::vector<BabyPhoneSoundDataContainer> list;
    int index = 0;
    for (const T::Colour& colour : T::kColourItems) {
        BabyPhoneSoundDataContainer data;
        data.Id = colour.id;
        data.Icon = Disc(colour.colour, 256, Color::White(), 10);
        // The clip goes by position: the first colour takes sound 0, and the order of the rows
        // must match that of the sounds.
        data.SoundClip = BabyPhoneSounds::Colour(index++);
        data.Voice = AudioController::VoiceOr(colour.id, nullptr);
        list.push_back(std::move(data));
    }
    return list;
}

// Stacks three bands from the top: a header of 80, the message history, and a keyboard of 150.
// ChatController and EmojiPanel sit on the same page object, each with a factory for the items it
// adds.
engine::GameObject* ChatPage(engine::Transform* sections, Vector2 screen, BabyPhoneTutorialController* tutorial) {
    engine::GameObject* page = Page(sections, "ChatPage", kPanel, screen);
    engine::Transform* p = page->GetTransform();
    const float keyboardHeight = 150;
    const float header = 80;
    SceneKit::Panel("Header", p, {0, screen.y / 2 - header / 2}, {screen.x, header}, {0.30f, 0.78f, 0.42f, 1}, 0,
                    "BabyPhone/ChatHeader" + std::to_string(int(screen.x)));
    Quiet(SceneKit::Picture("Friend", p, Emoji("\xF0\x9F\x90\xBB", 60), kCentre,
                            {-screen.x / 2 + 50, screen.y / 2 - header / 2}));
    Words(p, "FriendName", "Teddy", 38, Color::White(), kCentre, {-screen.x / 2 + 150, screen.y / 2 - header / 2});

    // The history gets what the two fixed bands leave. At a height of 700 that is 470, centred at
    // 350 - 80 - 235 = 35.
    const float historyHeight = screen.y - header - keyboardHeight;
    const Scroller history =
        Strip(p, "History", {0, screen.y / 2 - header - historyHeight / 2}, {screen.x, historyHeight}, false);
    auto* chat = page->AddComponent<ChatController>();
    // An emoji's id is its index in T::kEmoji, and the same index picks its sound. The index must
    // fit in 16 bits.
    std::vector<EmojiData> emoji;
    for (int i = 0; i < static_cast<int>(std::size(T::kEmoji)); ++i)
        emoji.push_back({static_cast<std::int16_t>(i), Emoji(T::kEmoji[i], 144), BabyPhoneSounds::Emoji(i)});
    chat->emojiListData = BabyPhoneData::CheckedEmoji(std::move(emoji));
    chat->chatContent = history.content;
    chat->chatScroll = history.scroll;
    const float row = 112;
    // Adds one bubble under the last one, sent messages on the right and received ones on the
    // left, and returns it.
    chat->makeMessage = [screen, row, historyHeight](engine::Transform* content, bool sent, const EmojiData& e) {
        // Read before the bubble is created, so it is the number of the new row, counted from 0.
        // Removing an earlier bubble would make the next one land on a row already taken.
        const int count = content->ChildCount();
        // The content grows only once the rows no longer fit. With a history of 470, the fourth
        // message needs 4 * 112 + 20 = 468 and changes nothing, while the fifth needs 580.
        Resize(content, {screen.x, std::max(historyHeight, (count + 1) * row + 20)});
        const float x = sent ? screen.x - 110 : 110;
        // The y is the middle of the row below a margin of 10: -66 for the first message, -178 for
        // the second.
        engine::GameObject* bubble = SceneKit::Object(sent ? "Sent" : "Received", content, {0, 1},
                                                      {x, -(count * row + row / 2 + 10)}, {150, 100});
        auto* back = bubble->AddComponent<engine::Image>();
        back->SetSprite(SceneKit::RoundedRect(sent ? "BabyPhone/Sent" : "BabyPhone/Received", {150, 100},
                                              sent ? kSentBubble : kTile, 36));
        // A drag that starts on a bubble has to reach the strip behind it, or the history couldn't
        // be scrolled from there.
        back->SetRaycastTarget(false);
        Quiet(SceneKit::Picture("Emoji", bubble->GetTransform(), e.sprite, kCentre, {0, 0}));
        SceneKit::Place(bubble->GetTransform()->GetChild(0)->GetGameObject(), {0, 0}, {76, 76});
        // The bubble is shrunk before the tween starts, so it pops up from 30% to full size.
        bubble->GetTransform()->SetLocalScale({0.3f, 0.3f, 1});
        engine::TransformTweens::Scale(bubble->GetTransform(), 1.0f, 0.25);
        return bubble;
    };

    // Made before the key strip, so that the keys are drawn over it.
    SceneKit::Panel("KeyboardBack", p, {0, -screen.y / 2 + keyboardHeight / 2}, {screen.x, keyboardHeight},
                    {0.97f, 0.97f, 1, 1}, T::kScreenCorner, "BabyPhone/Keyboard" + std::to_string(int(screen.x)));
    const Scroller keys =
        Strip(p, "Keyboard", {0, -screen.y / 2 + keyboardHeight / 2}, {screen.x, keyboardHeight}, true);
    const float key = 120;
    // Counted from the checked list and not from the table, so the strip is as wide as the keys
    // the controller holds. Four keys need 4 * 120 + 20 = 500.
    const auto count = static_cast<float>(chat->emojiListData.size());
    Resize(keys.content, {std::max(screen.x, count * key + 20), keyboardHeight});
    // The chat controller and the emoji panel below share this content and this scroll; a change
    // to one has to be made to the other.
    chat->EmojiHolder = keys.content;
    chat->EmojisScrollrect = keys.scroll;
    auto* panel = page->AddComponent<EmojiPanel>();
    panel->content = keys.content;
    panel->scrollRect = keys.scroll;
    panel->audioSource = engine::AudioSource::FindOrAddQuiet(*page);
    panel->makeButton = [key, keyboardHeight](engine::Transform* content, const EmojiData& e) {
        // Must be read before Tile adds the new key to the same content, or every key would move
        // one place to the right.
        const int i = content->ChildCount();
        engine::Button* button = Tile(content, "Emoji" + std::to_string(e.id), e.sprite, {0, 0}, 104);
        auto* rect = engine::RectTransform::Of(button->GetGameObject());
        // Tile anchors to the parent's centre. The anchors move to the top left corner before the
        // position is set, because the position is measured from them.
        rect->SetAnchors({0, 1}, {0, 1});
        // The first key is centred at x = 70 and the second at 190; the 104 tiles leave a gap of
        // 16 in their pitch of 120.
        rect->SetAnchoredPosition({10 + key * i + key / 2, -keyboardHeight / 2});
        SceneKit::Place(button->GetTransform()->GetChild(0)->GetGameObject(), {0, 0}, {80, 80});
        return button;
    };
    // The tutorial is optional: with a null pointer the page works without being registered for
    // guidance.
    if (tutorial) tutorial->ChatModuleObject = chat;
    return page;
}

// A wide screen has the pad on the left with the display and call button on the right. A tall one
// stacks display, pad and button from top to bottom. The positions are fixed numbers for each
// orientation and don't scale with the screen.
engine::GameObject* CallPage(engine::Transform* sections, Vector2 screen, const std::vector<ContactDetails>& contacts,
                             const std::vector<BabyPhoneSoundDataContainer>& animals,
                             BabyPhoneTutorialController* tutorial) {
    engine::GameObject* page = Page(sections, "CallPage", Color::White(), screen);
    engine::Transform* p = page->GetTransform();
    const bool wide = screen.x > screen.y;
    const float key = wide ? 100 : 120;
    const Vector2 pitch = wide ? Vector2{115, 110} : Vector2{145, 125};
    const Vector2 padAt = wide ? Vector2{-170, 0} : Vector2{0, 10};
    const Vector2 displayAt = wide ? Vector2{180, 130} : Vector2{0, 330};
    const Vector2 callAt = wide ? Vector2{180, -110} : Vector2{0, -335};

    SceneKit::Panel("Display", p, displayAt, {wide ? 340.0f : 440.0f, 110}, kPanel, 30,
                    wide ? "BabyPhone/DisplayWide" : "BabyPhone/DisplayTall");
    engine::Text* digits = Label(p, "Digits", "", 76, T::kInk, displayAt, {wide ? 320.0f : 420.0f, 100});
    engine::GameObject* pad = SceneKit::Object("Numpad", p, kCentre, padAt, {pitch.x * 3, pitch.y * 4});
    auto* dial = page->AddComponent<CallModuleController>();
    // The order is the grid order, row by row. The label is also the button's object name and the
    // text passed to the controller, for "*" and "#" as well as for the digits.
    const char* labels[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
    for (int i = 0; i < 12; ++i) {
        // The whole-number division has to happen before the cast, or the rows would slant. On a
        // tall screen "1" (i = 0) lands at (-145, 187.5) and "0" (i = 10) at (0, -187.5).
        const Vector2 at{(i % 3 - 1) * pitch.x, (1.5f - static_cast<float>(i / 3)) * pitch.y};
        engine::Button* button =
            SceneKit::PictureButton(labels[i], pad->GetTransform(), Disc(kPanel, int(key), T::kInk, 4), kCentre, at);
        SceneKit::LabelStyle style;
        style.size = static_cast<int>(key * 0.5f);
        style.color = T::kInk;
        SceneKit::AddLabel(SceneKit::Object("Label", button->GetTransform(), kCentre, {0, 0}, {key, key}), labels[i],
                           style);
        Bounce(button);
        // The digit is copied into the listener, since `labels` is gone once this builder returns.
        button->OnClick().Add([ref = engine::Ref<CallModuleController>(dial), digit = std::string(labels[i])] {
            if (ref) ref->OnClickNumber(digit);
        });
    }
    SceneKit::RoundStyle style;
    style.size = wide ? 140 : 130;
    style.fill = kCallGreen;
    style.rim = Color::White();
    style.rimWidth = 6;
    engine::Button* call = SceneKit::RoundButton("CallBtn", p, "\xF0\x9F\x93\x9E", kCentre, callAt, style);
    call->OnClick().Add([ref = engine::Ref<CallModuleController>(dial)] {
        if (ref) ref->OnCallBtnClick();
    });
    dial->InputFieldText = digits;
    dial->NumpadParent = pad->GetTransform();
    dial->CallbtnObject = call;
    dial->contactList = contacts;
    dial->_soundData = animals;
    // The dial gets a factory of its own, separate from that of the contacts page, so no calling
    // screen exists yet.
    dial->makeCallingScreen = CallingScreens(screen);
    if (tutorial) tutorial->CallModuleObject = dial;
    return page;
}

// A fixed header over a scrolling list. The controller gets the same contacts and animal sounds as
// the call page, so both pages work from equal lists.
engine::GameObject* ContactsPage(engine::Transform* sections, Vector2 screen,
                                 const std::vector<ContactDetails>& contacts,
                                 const std::vector<BabyPhoneSoundDataContainer>& animals,
                                 BabyPhoneTutorialController* tutorial) {
    engine::GameObject* page = Page(sections, "ContactsPage", kPanel, screen);
    engine::Transform* p = page->GetTransform();
    const float header = 80;
    SceneKit::Panel("Header", p, {0, screen.y / 2 - header / 2}, {screen.x, header}, {1.0f, 0.60f, 0.20f, 1}, 0,
                    "BabyPhone/ContactsHeader" + std::to_string(int(screen.x)));
    Words(p, "Title", "Friends", 40, Color::White(), kCentre, {0, screen.y / 2 - header / 2});
    const float listHeight = screen.y - header;
    // Moving the centre down by half the header makes the list start right below it and end at the
    // bottom edge.
    const Scroller list = Strip(p, "List", {0, -header / 2}, {screen.x, listHeight}, false);
    const float row = 110;
    // At a screen height of 700 the list is 620 high: five contacts need 570 and leave it alone,
    // six need 680 and make it scroll.
    Resize(list.content, {screen.x, std::max(listHeight, contacts.size() * row + 20)});
    auto* page_ = page->AddComponent<ContactController>();
    page_->content = list.content;
    page_->contactList = contacts;
    page_->_soundData = animals;
    page_->makeCallingScreen = CallingScreens(screen);
    page_->makeEntry = [screen, row](engine::Transform* content, const ContactDetails& contact) {
        // The row number, taken before the entry is added to the content.
        const int i = content->ChildCount();
        // The entry is 12 lower than its row, which leaves the gap between neighbours. The rows
        // are centred at -65, -175 and so on.
        const Vector2 size{screen.x - 40, row - 12};
        engine::Button* entry = SceneKit::PictureButton(
            contact.name, content,
            SceneKit::RoundedRect("BabyPhone/Contact" + std::to_string(int(size.x)), size, kTile, 28), {0, 1},
            {screen.x / 2, -(i * row + row / 2 + 10)});
        Quiet(SceneKit::Picture("Avatar", entry->GetTransform(), Disc({1, 0.93f, 0.75f, 1}, 84), {0, 0.5f}, {60, 0}));
        auto* face = Quiet(SceneKit::Picture("Face", entry->GetTransform(), contact.image, {0, 0.5f}, {60, 0}));
        // Place sets position and size together, so the offset of 60 is given again to keep the
        // face on its avatar disc.
        SceneKit::Place(face->GetGameObject(), {60, 0}, {66, 66});
        engine::Image* name = Words(entry->GetTransform(), "Name", contact.name, 40, T::kInk, {0, 0.5f}, {0, 0});
        auto* nameRect = engine::RectTransform::Of(name->GetGameObject());
        // With the pivot on the left edge every name starts at x = 130, whatever its length. A
        // centred pivot would let long names run over the avatar.
        nameRect->SetPivot({0, 0.5f});
        nameRect->SetAnchoredPosition({130, 0});
        Quiet(SceneKit::Picture("Phone", entry->GetTransform(), Disc(kCallGreen, 70), {1, 0.5f}, {-55, 0}));
        Quiet(
            SceneKit::Picture("PhoneIcon", entry->GetTransform(), Emoji("\xF0\x9F\x93\x9E", 44), {1, 0.5f}, {-55, 0}));
        Bounce(entry);
        return entry;
    };
    if (tutorial) tutorial->ContactModuleObject = page_;
    return page;
}

// One layout for the five sections with a strip of icons: a big picture, the item's name and the
// strip at the bottom. `section` is passed on to the controller and also switches the icon titles.
engine::GameObject* SoundPage(engine::Transform* sections, Vector2 screen, const char* name, int section,
                              std::vector<BabyPhoneSoundDataContainer> items, Color background) {
    engine::GameObject* page = Page(sections, name, background, screen);
    engine::Transform* p = page->GetTransform();
    const float stripHeight = 150;
    const float upper = screen.y - stripHeight;
    // Limited by width and by the space above the strip. A 400 by 700 screen has 550 above it, so
    // the picture is min(320, 308) = 308, centred at 350 - 220 = 130.
    const float picture = std::min(screen.x * 0.8f, upper * 0.56f);
    const float pictureY = screen.y / 2 - upper * 0.40f;
    Quiet(SceneKit::Picture("Halo", p, Disc({1, 1, 1, 0.85f}, static_cast<int>(picture * 1.15f)), kCentre,
                            {0, pictureY}));
    // Empty until an item is chosen, so the size is set by hand on the next line.
    auto* big = Quiet(SceneKit::Picture("BigPicture", p, nullptr, kCentre, {0, pictureY}));
    SceneKit::Place(big->GetGameObject(), {0, pictureY}, {picture, picture});
    // Halfway between the halo's lower edge and the strip's upper edge; 0.575 is half of the
    // halo's 1.15. In the same example that is (-47.1 - 200) / 2, about -123.6.
    const float titleY = (pictureY - picture * 0.575f + (-screen.y / 2 + stripHeight)) / 2;

    SceneKit::Panel("StripBack", p, {0, -screen.y / 2 + stripHeight / 2}, {screen.x, stripHeight}, {1, 1, 1, 0.7f},
                    T::kScreenCorner, "BabyPhone/Strip" + std::to_string(int(screen.x)));
    const Scroller strip = Strip(p, "Icons", {0, -screen.y / 2 + stripHeight / 2}, {screen.x, stripHeight}, true);
    const float pitch = 124;
    // `items` is moved into the controller further down, so its size has to be read before that.
    const float width = items.size() * pitch + 20;
    Resize(strip.content, {std::max(screen.x, width), stripHeight});
    // Few icons sit in the middle of the strip.
    const float lead = std::max(10.0f, (screen.x - width) / 2 + 10);

    auto* sounds = page->AddComponent<BabyPhoneSoundController>();
    sounds->section = section;
    sounds->soundData = BabyPhoneData::CheckedSounds(std::move(items), name);
    sounds->_selectedAnimalImage = big;
    sounds->titleText = Label(p, "ItemName", "", 44, T::kInk, {0, titleY}, {screen.x, 60});
    sounds->_selectedAnimalAudioSource = engine::AudioSource::FindOrAddQuiet(*big->GetGameObject());
    // The voice gets an object of its own so that its source is separate from the one on the big
    // picture, and name and sound can overlap.
    engine::GameObject* voice = engine::GameObject::Create("Voice", p);
    sounds->voiceSource = engine::AudioSource::FindOrAddQuiet(*voice);
    sounds->_containerTransform = strip.content;
    // Ambient icons carry their id as a written title, so the tile sits 10 higher and its face is
    // smaller and raised to make room.
    const bool titled = section == T::kAmbientSounds;
    sounds->makeIcon = [pitch, lead, stripHeight, titled](engine::Transform* content,
                                                          const BabyPhoneSoundDataContainer& data) {
        // Counted before Tile adds the icon, as for the chat keys.
        const int i = content->ChildCount();
        engine::Button* button = Tile(content, data.Id, data.Icon, {0, 0}, 110);
        auto* rect = engine::RectTransform::Of(button->GetGameObject());
        rect->SetAnchors({0, 1}, {0, 1});
        // On a screen of 400, two icons give a width of 268 and a lead of 76, so they are centred
        // at 138 and 262, evenly about the middle at 200. With eight icons the lead is 10 and the
        // strip scrolls.
        rect->SetAnchoredPosition({lead + pitch * i + pitch / 2, -stripHeight / 2 + (titled ? 10.0f : 0.0f)});
        SceneKit::Place(button->GetTransform()->GetChild(0)->GetGameObject(), {0, titled ? 8.0f : 0.0f},
                        titled ? Vector2{70, 70} : Vector2{84, 84});
        if (titled) Words(button->GetTransform(), "Title", data.Id, 22, T::kInk, kCentre, {0, -38});
        return button;
    };
    return page;
}

}  // namespace

// The lists are made first because several pages share them. After that the pages can be built in
// any order, as none refers to another.
BabyPhonePages::Built BabyPhonePages::Build(engine::Transform* sections, Vector2 screen,
                                            BabyPhoneTutorialController* tutorial) {
    Built built;
    // Checked before the contacts, which are checked against this list and take their names from
    // the same rows.
    auto animals = BabyPhoneData::CheckedSounds(Items(T::kAnimalItems, T::kAnimalSounds), "AnimalsPage");
    std::vector<ContactDetails> contacts;
    // Numbers follow table order: the first animal is 101, the second 102. Inserting a row in the
    // middle renumbers all animals after it.
    int number = 101;
    for (const T::Item& animal : T::kAnimalItems) contacts.push_back({animal.id, Emoji(animal.emoji, 160), number++});
    contacts = BabyPhoneData::CheckedContacts(std::move(contacts), animals);

    // The section ids are the array indices, so they have to be distinct and lie between 0 and 7.
    // An id with no page here would leave a null entry.
    built.pages[T::kChat] = ChatPage(sections, screen, tutorial);
    built.pages[T::kCall] = CallPage(sections, screen, contacts, animals, tutorial);
    built.pages[T::kContacts] = ContactsPage(sections, screen, contacts, animals, tutorial);
    // The list is passed by value, so moving it inside SoundPage doesn't touch `animals`.
    built.pages[T::kAnimalSounds] =
        SoundPage(sections, screen, "AnimalsPage", T::kAnimalSounds, animals, {1.0f, 0.93f, 0.70f, 1});
    built.pages[T::kAmbientSounds] = SoundPage(sections, screen, "AmbientPage", T::kAmbientSounds,
                                               Items(T::kAmbientItems, T::kAmbientSounds), {0.78f, 0.90f, 1.0f, 1});
    built.pages[T::kFruits] = SoundPage(sections, screen, "FruitsPage", T::kFruits, Items(T::kFruitItems, T::kFruits),
                                        {1.0f, 0.88f, 0.88f, 1});
    built.pages[T::kVegetables] = SoundPage(sections, screen, "VegetablesPage", T::kVegetables,
                                            Items(T::kVegetableItems, T::kVegetables), {0.88f, 0.97f, 0.82f, 1});
    built.pages[T::kColours] =
        SoundPage(sections, screen, "ColoursPage", T::kColours, Colours(), {0.95f, 0.90f, 1.0f, 1});
    // An invisible point 75 above the bottom edge, the middle of the 150 high icon strips and of
    // the chat keyboard. It hangs on `sections` and not on one page, so it serves them all; if the
    // strip height changes, this offset must follow.
    engine::GameObject* target = SceneKit::Object("IconsTarget", sections, kCentre, {0, -screen.y / 2 + 75}, {10, 10});
    built.iconsTarget = target->GetTransform();
    return built;
}
