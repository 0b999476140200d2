/*
 * Assembles a figure from plain shapes and one emoji under a single parent object and leaves it
 * with the still mouth showing. Each part's size and offset is a fraction of the one size given,
 * so the figure scales as a whole. Build() returns the figure and its two mouths, which the caller
 * keeps and passes to Talk() to switch between them. The talking mouth carries its own MouthFlap,
 * so its movement needs no further call.
 */
#include "letters_speech/presenter/Presenter.h"

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "letters_speech/presenter/MouthFlap.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

constexpr engine::Vector2 kMiddle{0.5f, 0.5f};
constexpr engine::Color kSkin{1.0f, 0.83f, 0.64f, 1};
constexpr engine::Color kShirt{0.36f, 0.55f, 0.95f, 1};
constexpr engine::Color kDark{0.25f, 0.16f, 0.12f, 1};
constexpr engine::Color kMouth{0.78f, 0.2f, 0.28f, 1};
constexpr engine::Color kCheek{1.0f, 0.6f, 0.6f, 0.7f};

// The hands of each gesture: an emoji drawing and where it sits, as fractions of the figure's size.
struct Hands {
    const char* emoji;
    engine::Vector2 at;
};
// Build() indexes this table with the Gesture value, so the rows must stay in the enum's order:
// Wave, Point, Clap, Listen. A new gesture needs a row too, or the index runs past the end.
constexpr Hands kHands[] = {
    {"\xF0\x9F\x91\x8B", {0.42f, 0.05f}},  // waving hand
    {"\xF0\x9F\x91\x89", {0.45f, -0.2f}},  // pointing right
    {"\xF0\x9F\x91\x8F", {0.0f, -0.3f}},   // clapping hands
    {"\xF0\x9F\x91\x82", {0.36f, 0.28f}},  // an ear: listening
};

engine::Image* Shape(const std::string& name, engine::Transform* parent, engine::ShapeKind kind, engine::Vector2 size,
                     engine::Color fill, engine::Vector2 position, const std::string& art) {
    engine::ShapeStyle style;
    style.kind = kind;
    // The casts drop the fraction: at a figure size of 250 an eye is 17.5 wide and is drawn 17
    // wide.
    style.width = static_cast<int>(size.x);
    style.height = static_cast<int>(size.y);
    style.fill = fill;
    // A radius of half the height rounds the short ends fully, which gives the body, the hair and
    // the still mouth their pill shape.
    if (kind == engine::ShapeKind::RoundedRectangle) style.cornerRadius = size.y / 2;
    auto sprite = engine::ArtKit::Current().Shape(style, art);
    engine::Image* image = SceneKit::Picture(name, parent, sprite, kMiddle, position);
    // The figure is only decoration, so its parts must not take touches from what lies around it.
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

Presenter::Pose Presenter::Build(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                 float size, Gesture gesture) {
    Pose pose;
    pose.figure = SceneKit::Object(name, parent, kMiddle, position, {size, size});
    engine::Transform* figure = pose.figure->GetTransform();
    const float s = size;
    // At a size of 400 the body is 248 by 200 and sits 120 below the middle.
    Shape("Body", figure, engine::ShapeKind::RoundedRectangle, {s * 0.62f, s * 0.5f}, kShirt, {0, -s * 0.3f},
          "Presenter/Body");
    Shape("Face", figure, engine::ShapeKind::Circle, {s * 0.56f, s * 0.56f}, kSkin, {0, s * 0.12f}, "Presenter/Face");
    Shape("Hair", figure, engine::ShapeKind::RoundedRectangle, {s * 0.5f, s * 0.14f}, kDark, {0, s * 0.36f},
          "Presenter/Hair");
    // x is the side, -1 for left and 1 for right, and mirrors the offsets about the middle of the
    // face.
    for (float x : {-1.0f, 1.0f}) {
        Shape(x < 0 ? "LeftEye" : "RightEye", figure, engine::ShapeKind::Circle, {s * 0.07f, s * 0.09f}, kDark,
              {x * s * 0.1f, s * 0.17f}, "Presenter/Eye");
        Shape(x < 0 ? "LeftCheek" : "RightCheek", figure, engine::ShapeKind::Circle, {s * 0.08f, s * 0.06f}, kCheek,
              {x * s * 0.17f, s * 0.06f}, "Presenter/Cheek");
    }
    pose.stillMouth = Shape("StillMouth", figure, engine::ShapeKind::RoundedRectangle, {s * 0.16f, s * 0.04f}, kMouth,
                            {0, s * 0.02f}, "Presenter/StillMouth")
                          ->GetGameObject();
    // Sits at the same spot as the still mouth, so swapping the two looks like one mouth that
    // starts to move.
    pose.talkingMouth = Shape("TalkingMouth", figure, engine::ShapeKind::Circle, {s * 0.12f, s * 0.1f}, kMouth,
                              {0, s * 0.02f}, "Presenter/TalkingMouth")
                            ->GetGameObject();
    pose.talkingMouth->AddComponent<MouthFlap>();
    const Hands& hands = kHands[static_cast<int>(gesture)];
    engine::Image* hand =
        SceneKit::Picture("Hands", figure, engine::ArtKit::Current().Emoji(hands.emoji, int(s * 0.3f)), kMiddle,
                          {hands.at.x * s, hands.at.y * s});
    hand->SetRaycastTarget(false);
    // Sets the resting state; nothing earlier in Build() hides either mouth.
    Talk(pose.talkingMouth, pose.stillMouth, false);
    return pose;
}

// The mouths are checked one by one, so if one is null the other still switches.
void Presenter::Talk(engine::GameObject* talkingMouth, engine::GameObject* stillMouth, bool talking) {
    if (talkingMouth) talkingMouth->SetActive(talking);
    if (stillMouth) stillMouth->SetActive(!talking);
}
