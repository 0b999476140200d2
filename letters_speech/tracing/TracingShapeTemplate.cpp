/*
 * Builds the traceable object for one figure from its stroke data and a rendered picture of its
 * label. Template wraps Build, which shows the picture, has Fitted stretch the strokes over its
 * ink, and then makes one numbered Path object per stroke. Each path gets a track, a fill that
 * starts empty, a start collider, a body collider and an order marker. Stroke data is in the
 * figure's own units until Fitted turns it into units round the root's centre. The root stays
 * inactive until its paths and hand are in place.
 */
#include "letters_speech/tracing/TracingShapeTemplate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "letters_speech/tracing/Path.h"
#include "letters_speech/tracing/Shape.h"
#include "letters_speech/tracing/StrokeArt.h"
#include "letters_speech/tracing/TracingHandDemo.h"
#include "letters_speech/tracing/TracingRules.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using engine::Vector2;
using Figure = TracingFigures::Figure;
using Stroke = TracingFigures::Stroke;
using Kind = TracingFigures::Kind;

// Andika's stems are about this share of the font size; the strokes' centre lines sit half a stem inside
// the letter's ink.
constexpr float kStem = 0.085f;
// A dot's diameter in stroke thicknesses, so that it is wider than a line and easier to hit.
constexpr float kDotSize = 1.35f;
constexpr float kMarkerFont = 0.075f;
constexpr float kHandSize = 0.3f;
// Order markers and the hand draw above every stroke of the figure.
constexpr int kMarkerSorting = SceneStage::kCanvasSortingOrder + 5;
// One above the markers, so the hand passes over the numbers.
constexpr int kHandSorting = SceneStage::kCanvasSortingOrder + 6;
constexpr engine::Color kMarkerRim{0.93f, 0.35f, 0.25f, 1};
// An arc's discs lie this share of their radius apart.
constexpr float kDiscSpacing = 0.5f;

// Grows round the points added to it. It starts inside out, so the first point sets all four
// sides, and a box that got no points still has x1 below x0, which is what Empty tests. A single
// point gives a box of zero size that is not empty.
struct Box {
    float x0 = std::numeric_limits<float>::max(), y0 = std::numeric_limits<float>::max();
    float x1 = std::numeric_limits<float>::lowest(), y1 = std::numeric_limits<float>::lowest();
    void Add(Vector2 p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    bool Empty() const { return x1 < x0; }
};

// Measures the sampled centre lines, so an open arc counts only as far as it is drawn and not as
// its whole ellipse. The result is in the figure's own units.
Box GeometryBox(const Figure& figure) {
    Box box;
    for (int i = 0; i < figure.Count(); ++i)
        for (Vector2 p : TracingFigures::CentreLine(figure.strokes[static_cast<std::size_t>(i)])) box.Add(p);
    return box;
}

// FitBox measures this picture and Build displays it. Both must get it from here with the same
// look, or the strokes would not land on the letter.
engine::SpritePtr ModelSprite(const Figure& figure, const TracingShapeTemplate::Look& look) {
    engine::TextStyle style;
    style.pixelSize = look.pixelSize;
    style.color = look.model;
    return engine::ArtKit::Current().Text(figure.label, style, std::string("TracingModel-") + figure.label);
}

// The ink of a picture, in units round its centre.
Box InkBox(const engine::Sprite& sprite) {
    Box box;
    const auto& texture = sprite.GetTexture();
    if (!texture) return box;
    const int w = texture->Width(), h = texture->Height();
    const auto& pixels = texture->Pixels32();
    // Too few pixels for the stated size would make the loops read past the end. The empty box
    // sends FitBox to its fallback.
    if (pixels.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return box;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)].a >=
                128)
                box.Add({static_cast<float>(x) - w / 2.0f, static_cast<float>(y) - h / 2.0f});
    if (!box.Empty()) {
        // A pixel covers a whole unit, but Add saw only its lower corner. Ink in columns 10 to 19
        // would measure 9 wide without this and is 10 with it.
        box.x1 += 1;
        box.y1 += 1;
    }
    return box;
}

// Upper and lower case share a voice tag: "a" and "A" both give "A". The cast to unsigned char is
// needed because toupper is undefined for negative values.
std::string VoiceTag(const std::string& label) {
    std::string tag = label;
    for (char& c : tag) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return tag;
}

// Anchors at the parent's middle, so `at` is an offset from the parent's centre, and `degrees`
// turns the object anticlockwise.
engine::GameObject* Child(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size,
                          float degrees = 0) {
    engine::GameObject* object = engine::RectTransform::CreateObject(name, parent);
    auto* rect = engine::RectTransform::Of(object);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    object->GetTransform()->SetLocalEulerAngles({0, 0, degrees});
    return object;
}

engine::Image* StrokeImage(const std::string& name, engine::Transform* parent, engine::SpritePtr art, Vector2 size,
                           float degrees, engine::Color color) {
    auto* image = Child(name, parent, {0, 0}, size, degrees)->AddComponent<engine::Image>();
    image->SetSprite(std::move(art));
    image->SetColor(color);
    // Tracks and fills are only pictures; the stroke's touch areas are the colliders added beside
    // them.
    image->SetRaycastTarget(false);
    return image;
}

void AddStart(engine::Transform* stroke, Vector2 at, float radius) {
    engine::GameObject* start = Child(Path::kStartName, stroke, at, {radius * 2, radius * 2});
    start->SetTag(Path::kStartTag);
    // The collider's radius is half the rectangle's side, so the two cover the same spot.
    start->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
}

// The marker stands upright whatever way its stroke is turned.
void AddMarker(engine::Transform* stroke, Vector2 at, int number, const TracingShapeTemplate::Look& look,
               float strokeTurn = 0) {
    engine::GameObject* numbers = Child(Path::kNumbersName, stroke, {0, 0}, {0, 0});
    auto* canvas = numbers->AddComponent<engine::Canvas>();
    // Without a sorting order of its own the marker would be covered by strokes built after it.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kMarkerSorting);
    engine::TextStyle style;
    // A figure of 800 pixels gets a 60 pixel digit with an outline of 10, if kMaxOutline allows
    // it. Below 320 pixels the minimum of 24 takes over.
    style.pixelSize = std::max(24, static_cast<int>(std::lround(look.pixelSize * kMarkerFont)));
    style.bold = true;
    style.color = engine::Color::White();
    style.outlineColor = kMarkerRim;
    style.outlineWidth = std::clamp(style.pixelSize / 6, 3, engine::TextStyle::kMaxOutline);
    engine::SpritePtr digit = engine::ArtKit::Current().Text(std::to_string(number), style);
    engine::GameObject* marker =
        Child("Number-" + std::to_string(number), numbers->GetTransform(), at, {1, 1}, -strokeTurn);
    marker->SetTag(Path::kNumberTag);
    auto* image = marker->AddComponent<engine::Image>();
    image->SetSprite(digit);
    image->SetNativeSize();
    image->SetRaycastTarget(false);
    // Made at the first marker and shared by all later ones, since it depends on nothing but the
    // parameter's name.
    static const engine::AnimatorControllerPtr markerController = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters.push_back({Path::kSelectParameter, engine::AnimatorParameterType::Bool, 0});
        return controller;
    }();
    marker->AddComponent<engine::Animator>()->SetController(markerController);
}

// The figure's own parameters: the demonstration's trigger per figure and per stroke ("B2"), and
// "Completed".
engine::AnimatorControllerPtr FigureController(const std::string& name, const std::string& label, int strokes) {
    // For an object named "B-2" with two strokes the parameters are "B-2", "Completed", "B1" and
    // "B2".
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({name, engine::AnimatorParameterType::Bool, 0});
    controller->parameters.push_back({"Completed", engine::AnimatorParameterType::Bool, 0});
    for (int i = 1; i <= strokes; ++i)
        controller->parameters.push_back({label + std::to_string(i), engine::AnimatorParameterType::Bool, 0});
    return controller;
}

// How an arc is laid on a radial fill: the origin the fill counts from, the degrees from there to
// the arc's start, and the degrees the arc covers. The defaults describe a whole turn from the
// bottom and are what ChooseOrigin returns when no origin fits.
struct RadialSetup {
    int origin = 0;
    float startAngle = 0;
    float extent = 360;
};

// The fill origin whose count starts nearest before the arc's start and runs through the whole arc.
RadialSetup ChooseOrigin(const std::vector<Vector2>& line, bool clockwise) {
    RadialSetup best;
    float bestStart = std::numeric_limits<float>::max();
    const Vector2 centre{0, 0};
    // An end lying exactly on an origin may read as 0 or as nearly 360. Points 2 per cent along
    // the first and last pieces show which side the arc is on. The line must have at least two
    // points.
    const Vector2 first = line[1] * 0.02f + line[0] * 0.98f;
    const Vector2 last = line[line.size() - 2] * 0.02f + line.back() * 0.98f;
    for (int origin = 0; origin < 4; ++origin) {
        const float in = TracingRules::RadialAngle(first, centre, clockwise, origin, 0);
        const float out = TracingRules::RadialAngle(last, centre, clockwise, origin, 0);
        // The count wraps past 360 inside the arc, so a fill from this origin could not cover it
        // in one run.
        if (out <= in) continue;
        const float start = std::max(0.0f, TracingRules::RadialAngle(line[0], centre, clockwise, origin, 0));
        // A start that reads higher than the point just after it has wrapped, and really lies at
        // 0. The end is treated the same way below, as 360.
        const float begin = start > in ? 0.0f : start;
        // Take an anticlockwise arc of 270 degrees from upper right round to lower right. Origins
        // 0, 2 and 3 wrap inside it. Origin 1 reads 45 at the start and 315 at the end, so the
        // result is start 45 and extent 270.
        if (begin < bestStart) {
            bestStart = begin;
            const float end = std::min(360.0f, TracingRules::RadialAngle(line.back(), centre, clockwise, origin, 0));
            best = {origin, begin, (end < out ? 360.0f : end) - begin};
        }
    }
    return best;
}

void BuildLine(engine::Transform* root, const Stroke& stroke, int number, const TracingShapeTemplate::Look& look) {
    const float thickness = TracingShapeTemplate::kThickness * look.pixelSize;
    const Vector2 d = stroke.b - stroke.a;
    const float length = d.Magnitude();
    const Vector2 middle = (stroke.a + stroke.b) * 0.5f;
    // Turns the object so that its own upward axis points back at the stroke's start. A stroke
    // drawn straight down gets 0, and one drawn to the right gets 90, which puts the start at the
    // left.
    const float rotation = std::atan2(d.y, d.x) * TracingRules::kRadToDeg + 90.0f;
    // The rule reads the stroke's own height as the run from start to end; its pictures add the round ends.
    const Vector2 size{thickness, length + thickness};
    engine::GameObject* object = Child("Path" + std::to_string(number), root, middle, {thickness, length}, rotation);
    auto* path = object->AddComponent<Path>();
    path->fillMethod = FillMethod::Linear;
    // Vertical holds for slanted lines too, because the slant is in the object's rotation and the
    // stroke runs from top to bottom in its own space.
    path->type = ShapeType::Vertical;
    path->guide = {{0, length / 2}, {0, -length / 2}};
    engine::SpritePtr art = StrokeArt::Band(path->guide, thickness, static_cast<int>(std::ceil(size.x)),
                                            static_cast<int>(std::ceil(size.y)));
    StrokeImage("Track", object->GetTransform(), art, size, 0, look.track);
    engine::Image* fill = StrokeImage("Fill", object->GetTransform(), art, size, 0, engine::Color::White());
    fill->GetGameObject()->SetTag(Path::kFillTag);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Vertical);
    // The top is the start of the guide, so the fill grows in the direction of writing.
    fill->SetFillOrigin(static_cast<int>(engine::Image::OriginVertical::Top));
    fill->SetFillAmount(0);
    AddStart(object->GetTransform(), path->guide.front(), thickness * TracingShapeTemplate::kStartRadius);
    engine::GameObject* body = Child("Body", object->GetTransform(), {0, 0}, size);
    body->SetTag(Path::kColliderTag);
    // Reaches half the collider's width beyond both ends, so a finger on the round caps is still
    // on the stroke.
    body->AddComponent<engine::BoxCollider2D>()->SetSize(
        {thickness * TracingShapeTemplate::kColliderWidth, length + thickness * TracingShapeTemplate::kColliderWidth});
    // The rotation is passed on so that the marker can undo it.
    AddMarker(object->GetTransform(), path->guide.front(), number, look, rotation);
}

void BuildArc(engine::Transform* root, const Stroke& stroke, int number, const TracingShapeTemplate::Look& look) {
    const float thickness = TracingShapeTemplate::kThickness * look.pixelSize;
    const Vector2 centre = stroke.a;
    std::vector<Vector2> line = TracingFigures::CentreLine(stroke);
    // The object sits at the arc's centre, so guide, start and discs all have to be relative to
    // it.
    for (Vector2& p : line) p = p - centre;
    const bool clockwise = stroke.sweep < 0;
    const RadialSetup setup = ChooseOrigin(line, clockwise);
    // Fits the wider radius with half a band outside it and 2 units to spare: radii 100 and 80
    // with thickness 40 give 244.
    const float side = 2 * std::max(stroke.b.x, stroke.b.y) + thickness + 4;
    engine::GameObject* object = Child("Path" + std::to_string(number), root, centre, {side, side});
    auto* path = object->AddComponent<Path>();
    path->fillMethod = FillMethod::Radial;
    // Subtracted from the measured angle, so that progress counts from the arc's start and not
    // from the fill origin.
    path->radialAngleOffset = setup.startAngle;
    // Fill is a share of a full turn, so an arc can never reach more than its own extent. For 270
    // degrees the threshold becomes 0.85 * 270 / 360 = 0.6375.
    path->completeOffset = TracingRules::kCompleteOffset * setup.extent / 360.0f;
    path->guide = line;
    // The pictures turn so that their fill starts where the arc does.
    const float turn = clockwise ? -setup.startAngle : setup.startAngle;
    const int pixels = static_cast<int>(std::ceil(side));
    engine::SpritePtr art = StrokeArt::Band(line, thickness, pixels, pixels, turn);
    // Only the pictures are turned. The object keeps rotation 0, so the guide and the colliders
    // need no correction.
    StrokeImage("Track", object->GetTransform(), art, {side, side}, turn, look.track);
    engine::Image* fill = StrokeImage("Fill", object->GetTransform(), art, {side, side}, turn, engine::Color::White());
    fill->GetGameObject()->SetTag(Path::kFillTag);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    // Origin and direction must be those ChooseOrigin measured with, or the fill would run apart
    // from radialAngleOffset.
    fill->SetFillOrigin(setup.origin);
    fill->SetFillClockwise(clockwise);
    fill->SetFillAmount(0);
    AddStart(object->GetTransform(), line.front(), thickness * TracingShapeTemplate::kStartRadius);
    // Discs close enough along the centre line to make one even band the finger may move in.
    const float radius = thickness * TracingShapeTemplate::kColliderWidth / 2;
    engine::GameObject* body = Child("Body", object->GetTransform(), {0, 0}, {0, 0});
    body->SetTag(Path::kColliderTag);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vector2 from = line[i == 0 ? 0 : i - 1];
        const float gap = (line[i] - from).Magnitude();
        // With radius 20 the discs may lie 10 apart, so a gap of 25 is split into 3 steps.
        // Repeated points have a gap of 0 and still get one disc.
        const int discs = std::max(1, static_cast<int>(std::ceil(gap / (radius * kDiscSpacing))));
        // The first point gets a single disc of its own. Later pieces begin at step 1, because
        // step 0 is the end of the piece before.
        for (int d = i == 0 ? discs : 1; d <= discs; ++d) {
            auto* disc = body->AddComponent<engine::CircleCollider2D>();
            disc->SetRadius(radius);
            disc->SetOffset(from + (line[i] - from) * (static_cast<float>(d) / static_cast<float>(discs)));
        }
    }
    AddMarker(object->GetTransform(), line.front(), number, look);
}

void BuildDot(engine::Transform* root, const Stroke& stroke, int number, const TracingShapeTemplate::Look& look) {
    const float thickness = TracingShapeTemplate::kThickness * look.pixelSize;
    const float size = thickness * kDotSize;
    engine::GameObject* object = Child("Path" + std::to_string(number), root, stroke.a, {size, size});
    auto* path = object->AddComponent<Path>();
    path->fillMethod = FillMethod::Point;
    // With a single point the demonstration hand simply stays on the dot.
    path->guide = {{0, 0}};
    const int pixels = static_cast<int>(std::ceil(size));
    engine::SpritePtr art = StrokeArt::Band(path->guide, size, pixels, pixels);
    StrokeImage("Track", object->GetTransform(), art, {size, size}, 0, look.track);
    engine::Image* fill = StrokeImage("Fill", object->GetTransform(), art, {size, size}, 0, engine::Color::White());
    fill->GetGameObject()->SetTag(Path::kFillTag);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    fill->SetFillAmount(0);
    // Start and body use the same radius, so a touch anywhere on the dot's body is also on its
    // start.
    const float radius = size / 2 * TracingShapeTemplate::kColliderWidth;
    AddStart(object->GetTransform(), {0, 0}, radius);
    engine::GameObject* body = Child("Body", object->GetTransform(), {0, 0}, {size, size});
    body->SetTag(Path::kColliderTag);
    body->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    AddMarker(object->GetTransform(), {0, 0}, number, look);
}

engine::GameObject* BuildHand(engine::Transform* root, const TracingShapeTemplate::Look& look) {
    const int pixels = static_cast<int>(std::lround(look.pixelSize * kHandSize));
    engine::GameObject* hand = Child("TracingHand", root, {0, 0}, {0, 0});
    auto* canvas = hand->AddComponent<engine::Canvas>();
    // The hand is built after all the strokes, but takes its own sorting order to stay above the
    // markers as well.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kHandSorting);
    auto* image = hand->AddComponent<engine::Image>();
    image->SetSprite(engine::ArtKit::Current().Emoji("\xF0\x9F\x91\x86", pixels));
    image->SetNativeSize();
    image->SetRaycastTarget(false);
    // The fingertip is the point that moves along the stroke.
    engine::RectTransform::Of(hand)->SetPivot({0.42f, 0.92f});
    // Hidden until TracingHandDemo::Play switches the graphics on.
    image->SetEnabled(false);
    return hand;
}

}  // namespace

// Returns the rectangle the strokes' centre lines should fill, in units round the root's centre.
engine::Rect TracingShapeTemplate::FitBox(const Figure& figure, const Look& look) {
    // At 400 pixels the stem is 34 wide, so the box shrinks by 17 on every side.
    const float inset = kStem * look.pixelSize / 2;
    if (engine::SpritePtr model = ModelSprite(figure, look)) {
        const Box ink = InkBox(*model);
        // Ink no wider or no higher than one stem would leave nothing after the inset. Such
        // figures, and labels without a readable picture, use the fallback below.
        if (!ink.Empty() && ink.x1 - ink.x0 > 2 * inset && ink.y1 - ink.y0 > 2 * inset)
            return {ink.x0 + inset, ink.y0 + inset, ink.x1 - ink.x0 - 2 * inset, ink.y1 - ink.y0 - 2 * inset};
    }
    // The fallback scales the figure's own geometry to 0.9 of the pixel size and centres it on the
    // root.
    const Box geometry = GeometryBox(figure);
    const float scale = look.pixelSize * 0.9f;
    const float w = (geometry.x1 - geometry.x0) * scale, h = (geometry.y1 - geometry.y0) * scale;
    return {-w / 2, -h / 2, w, h};
}

Figure TracingShapeTemplate::Fitted(const Figure& figure, const Look& look) {
    const Box geometry = GeometryBox(figure);
    const engine::Rect box = FitBox(figure, look);
    const float gw = geometry.x1 - geometry.x0, gh = geometry.y1 - geometry.y0;
    // A figure without height cannot be stretched to the box, and the fixed scale avoids dividing
    // by zero.
    const float sy = gh > 0 ? box.height / gh : look.pixelSize * 0.9f;
    // A figure with no width (l, I) keeps its height's scale.
    const float sx = gw > 0.05f ? box.width / gw : sy;
    // A narrow figure is placed from the middle of the box, since its own width says nothing about
    // where it belongs.
    const float x0 = gw > 0.05f ? box.x : box.x + box.width / 2;
    // Moves the geometry's lowest corner to the box's and stretches each axis on its own. If x
    // runs from 0 to 0.5 and the box from -100 to 100, sx is 400 and 0.25 lands at 0.
    auto map = [&](Vector2 p) { return Vector2{x0 + (p.x - geometry.x0) * sx, box.y + (p.y - geometry.y0) * sy}; };
    Figure fitted = figure;
    for (Stroke& stroke : fitted.strokes) {
        switch (stroke.kind) {
            case Kind::Line:
                stroke.a = map(stroke.a);
                stroke.b = map(stroke.b);
                break;
            case Kind::Arc:
                stroke.a = map(stroke.a);
                // For an arc, b holds the two radii, which are scaled but not shifted. Unequal
                // scales turn a circle into an ellipse, which is why BuildArc takes the larger
                // radius for its square.
                stroke.b = {stroke.b.x * sx, stroke.b.y * sy};
                break;
            case Kind::Dot:
                stroke.a = map(stroke.a);
                break;
            case Kind::None:
                break;
        }
    }
    return fitted;
}

engine::GameObject* TracingShapeTemplate::Build(engine::Transform* parent, const Figure& figure, int id,
                                                const Look& look) {
    // Created inactive, so that Shape and the other components find paths, clip and hand already
    // set when the root is switched on.
    engine::GameObject* root =
        engine::RectTransform::CreateObject(std::string(figure.label) + "-" + std::to_string(id), parent, false);
    auto* rect = engine::RectTransform::Of(root);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({static_cast<float>(look.pixelSize), static_cast<float>(look.pixelSize)});
    auto* shape = root->AddComponent<Shape>();
    // The object's own name is also its first animator parameter, so renaming the root would
    // separate the two.
    root->AddComponent<engine::Animator>()->SetController(FigureController(root->Name(), figure.label, figure.Count()));
    shape->clip = AudioController::VoiceOr(VoiceTag(figure.label), nullptr);

    // Added before the strokes, so that it lies beneath them. Without a picture the figure is
    // still built, on the fallback box.
    if (engine::SpritePtr model = ModelSprite(figure, look)) {
        auto* image = Child("Model", root->GetTransform(), {0, 0}, {1, 1})->AddComponent<engine::Image>();
        image->SetSprite(model);
        image->SetNativeSize();
        image->SetRaycastTarget(false);
    }
    // Must use the same look as the model above, since the fit is measured on that picture.
    const Figure fitted = Fitted(figure, look);
    for (int i = 0; i < fitted.Count(); ++i) {
        const Stroke& stroke = fitted.strokes[static_cast<std::size_t>(i)];
        switch (stroke.kind) {
            case Kind::Line:
                BuildLine(root->GetTransform(), stroke, i + 1, look);
                break;
            case Kind::Arc:
                BuildArc(root->GetTransform(), stroke, i + 1, look);
                break;
            case Kind::Dot:
                BuildDot(root->GetTransform(), stroke, i + 1, look);
                break;
            case Kind::None:
                break;
        }
        // Paths are collected in stroke order, so entry i is the object named with i + 1. A stroke
        // of kind None builds no object and adds no entry.
        if (auto* path = root->GetTransform()->Find("Path" + std::to_string(i + 1)))
            shape->paths.emplace_back(path->GetGameObject()->GetComponent<Path>());
    }
    // The hand comes last and belongs to the whole figure; Play is told which path to follow.
    shape->handDemo = BuildHand(root->GetTransform(), look)->AddComponent<TracingHandDemo>();
    root->SetActive(true);
    return root;
}

std::shared_ptr<const engine::Template> TracingShapeTemplate::Template(const Figure& figure, int id, const Look& look) {
    // The figure is captured by reference and must outlive the template, while id and look are
    // copied. The template's name depends on the label alone, so two ids of one figure share it.
    return std::make_shared<const engine::Template>(
        std::string("Tracing/") + figure.label,
        [&figure, id, look](engine::Transform* parent) { return Build(parent, figure, id, look); });
}
