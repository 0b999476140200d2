#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RenderTestHelpers.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "engine/input/Input.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"

namespace engine {
namespace {

using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;

class RendererTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        camera = rendertest::AddMainCamera(world);
        world.Service<SortingLayers>().Define({"Back", "Default", "Front"});
    }
    Color32 Capture(Vector2 point) { return rendertest::CaptureAt(world, point); }
    Renderer& renderer() { return world.Service<Renderer>(); }

    Camera* camera = nullptr;
};

// A camera-mode canvas stand-in: one item with its own layer and order, like the UI module submits.
class FakeCanvas : public DrawSource, public Drawable {
public:
    FakeCanvas(std::string layer, int order, Color32 color)
        : layer_(std::move(layer)), order_(order), sprite_(rendertest::SolidSprite(color, 2.0f)) {}
    void CollectDrawItems(const Camera&, std::vector<DrawItem>& out) const override {
        DrawItem item;
        item.sortingLayer = World::Current()->Service<SortingLayers>().Rank(layer_);
        item.orderInLayer = order_;
        item.drawable = this;
        out.push_back(item);
    }
    void Draw(DrawContext& context) const override {
        context.DrawSprite(*sprite_, Affine2D::Identity(), Color::White());
    }

private:
    std::string layer_;
    int order_;
    SpritePtr sprite_;
};

// Overlay canvases draw after every camera, by sorting order, in screen pixels.
class FakeOverlay : public OverlaySource {
public:
    FakeOverlay(int order, Color32 color, Rect area) : order_(order), color_(color.ToColor()), area_(area) {}
    int OverlaySortingOrder() const override { return order_; }
    const GameObject* OverlayObject() const override { return nullptr; }
    void DrawOverlay(DrawContext& context) const override { context.FillRect(area_, color_); }

private:
    int order_;
    Color color_;
    Rect area_;
};

struct DrawOrderCase {
    const char* what;
    const char* redLayer;
    int redOrder;
    float redZ;
    const char* blueLayer;
    int blueOrder;
    float blueZ;
    bool blueUnderRed;  // blue is red's child (later in the hierarchy); else red comes first
    Color32 top;
};

// Red and blue squares on one spot: which shows depends on layer, order, distance and hierarchy.
TEST_F(RendererTest, DrawOrderFollowsLayerThenOrderThenDistanceThenHierarchy) {
    const DrawOrderCase cases[] = {
        {"ties: later in the hierarchy on top", "Default", 0, 0, "Default", 0, 0, false, kBlue},
        {"child after parent", "Default", 0, 0, "Default", 0, 0, true, kBlue},
        {"higher order wins", "Default", 1, 0, "Default", 0, 0, false, kRed},
        {"order beats hierarchy", "Default", 1, 0, "Default", 0, 0, true, kRed},
        {"layer beats order", "Front", -5, 0, "Default", 100, 0, false, kRed},
        {"back layer loses", "Back", 0, 0, "Default", -100, 0, false, kBlue},
        {"nearer wins at equal order", "Default", 0, -1, "Default", 0, 2, false, kRed},
        {"order beats distance", "Default", 0, 5, "Default", -1, -5, true, kRed},
        {"unknown layer sorts as Default", "Nowhere", 0, 0, "Default", 1, 0, false, kBlue},
    };
    for (const auto& c : cases) {
        auto* red = rendertest::AddSprite("red", rendertest::SolidSprite(kRed), {0, 0, c.redZ});
        auto* blue = rendertest::AddSprite("blue", rendertest::SolidSprite(kBlue), {0, 0, c.blueZ},
                                           c.blueUnderRed ? red->GetTransform() : nullptr);
        red->SetSortingLayerName(c.redLayer);
        red->SetSortingOrder(c.redOrder);
        blue->SetSortingLayerName(c.blueLayer);
        blue->SetSortingOrder(c.blueOrder);
        EXPECT_EQ(Capture({0, 0}), c.top) << c.what;
        Object::DestroyImmediate(blue->GetGameObject());
        Object::DestroyImmediate(red->GetGameObject());
    }
}

// The list raycasts walk: back to front, masked items where their mask sorts.
TEST_F(RendererTest, DrawOrderListsWhatIsDrawnBackToFront) {
    auto* front = rendertest::AddSprite("front", rendertest::SolidSprite(kRed), {0, 0, 0});
    front->SetSortingOrder(3);
    auto* frame = rendertest::AddSprite("frame", rendertest::SolidSprite(kGreen), {0, 0, 0});
    frame->SetSortingOrder(1);
    frame->GetGameObject()->AddComponent<SpriteMask>();
    auto* inside = rendertest::AddSprite("inside", rendertest::SolidSprite(kBlue), {0, 0, 0}, frame->GetTransform());
    inside->SetSortingOrder(-7);  // sorts within the mask's group, not against the others
    rendertest::AddSprite("back", rendertest::SolidSprite(kBlue), {0, 0, 5});
    auto* hidden = rendertest::AddSprite("culled", rendertest::SolidSprite(kBlue), {0, 0, 0});
    hidden->GetGameObject()->SetLayer(3);
    camera->SetCullingMask(~(1 << 3));

    std::vector<std::string> names;
    for (const DrawItem& item : renderer().DrawOrder(*camera)) names.push_back(item.object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"back", "inside", "frame", "front"}));
}

TEST_F(RendererTest, SiblingIndexDecidesTies) {
    auto* red = rendertest::AddSprite("red", rendertest::SolidSprite(kRed), {0, 0, 0});
    rendertest::AddSprite("blue", rendertest::SolidSprite(kBlue), {0, 0, 0});
    EXPECT_EQ(Capture({0, 0}), kBlue);
    red->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(Capture({0, 0}), kRed);
}

struct CanvasCase {
    const char* what;
    const char* canvasLayer;
    int canvasOrder;
    Color32 top;
};

TEST_F(RendererTest, CameraCanvasesSortWithSpritesAndOverlaysComeLast) {
    const CanvasCase cases[] = {
        {"canvas above by order", "Default", 1, kGreen},
        {"canvas below by order", "Default", -1, kRed},
        {"canvas above by layer", "Front", -10, kGreen},
        {"canvas below by layer", "Back", 10, kRed},
    };
    rendertest::AddSprite("red", rendertest::SolidSprite(kRed), {0, 0, 0});
    for (const auto& c : cases) {
        FakeCanvas canvas(c.canvasLayer, c.canvasOrder, kGreen);
        renderer().AddSource(&canvas);
        EXPECT_EQ(Capture({0, 0}), c.top) << c.what;
        renderer().RemoveSource(&canvas);
    }

    // Overlays cover everything whatever their order, and among themselves the higher order is on top.
    FakeOverlay toast(1005, kBlue, Rect(90, 40, 20, 20));
    FakeOverlay dialog(1001, kGreen, Rect(80, 30, 40, 40));
    renderer().AddOverlaySource(&toast);
    renderer().AddOverlaySource(&dialog);
    auto shot = renderer().CaptureScreen();
    EXPECT_EQ(shot->GetPixel32(100, 50), kBlue);
    EXPECT_EQ(shot->GetPixel32(85, 35), kGreen);
    renderer().RemoveOverlaySource(&toast);
    renderer().RemoveOverlaySource(&dialog);
}

TEST_F(RendererTest, CamerasDrawByDepthAndOnlyTheirLayers) {
    auto* red = rendertest::AddSprite("red", rendertest::SolidSprite(kRed, 4.0f), {0, 0, 0});
    auto* blue = rendertest::AddSprite("blue", rendertest::SolidSprite(kBlue, 2.0f), {0, 0, 0});
    red->GetGameObject()->SetLayer(0);
    blue->GetGameObject()->SetLayer(5);
    camera->SetCullingMask(1 << 0);
    auto* uiObject = GameObject::Create("UI Camera");
    uiObject->GetTransform()->SetPosition({0, 0, -10});
    auto* ui = uiObject->AddComponent<Camera>();
    ui->SetCullingMask(1 << 5);
    ui->SetClearFlags(Camera::ClearFlags::Nothing);

    ui->SetDepth(1);  // after the main camera (depth -1): blue over red
    EXPECT_EQ(Capture({0, 0}), kBlue);
    EXPECT_EQ(Capture({1.5f, 0}), kRed);
    ui->SetDepth(-5);  // first now, so the main camera's clear wipes it out
    EXPECT_EQ(Capture({0, 0}), kRed);
}

TEST_F(RendererTest, NothingVisibleGivesTheBackground) {
    camera->SetBackgroundColor(Color(0, 0, 1, 1));
    auto* hidden = rendertest::AddSprite("hidden", rendertest::SolidSprite(kRed), {0, 0, 0});
    hidden->SetAlpha(0.0f);
    auto* inactive = rendertest::AddSprite("inactive", rendertest::SolidSprite(kRed), {0, 0, 0});
    inactive->GetGameObject()->SetActive(false);
    auto* disabled = rendertest::AddSprite("disabled", rendertest::SolidSprite(kRed), {0, 0, 0});
    disabled->SetEnabled(false);
    rendertest::AddSprite("empty", nullptr, {0, 0, 0});
    EXPECT_EQ(Capture({0, 0}), kBlue);
    Object::DestroyImmediate(camera->GetGameObject());
    EXPECT_EQ(renderer().CaptureScreen()->GetPixel32(100, 50), kBlack);
}

TEST_F(RendererTest, HeadlessFramesDrawNothingUnlessAScreenshotIsAsked) {
    rendertest::AddSprite("red", rendertest::SolidSprite(kRed), {0, 0, 0});
    Step(5);
    EXPECT_EQ(renderer().FramesDrawn(), 0);

    testsupport::TempDir dir;
    renderer().RequestScreenshot("ignored without a folder");
    Step();
    EXPECT_EQ(renderer().FramesDrawn(), 0);

    renderer().SetScreenshotDir(dir.Path() / "shots");
    renderer().RequestScreenshot("Menu");
    Step();
    EXPECT_EQ(renderer().FramesDrawn(), 1);
    Step(3);
    EXPECT_EQ(renderer().FramesDrawn(), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "shots" / "0001-Menu.png"));
}

// The small scene's screenshot, read back from the PNG at a few pixels (bottom-left origin).
TEST_F(RendererTest, ScreenshotOfASmallSceneHasItsPixelsInPlace) {
    testsupport::TempDir dir;
    renderer().SetScreenshotDir(dir.Path());
    camera->SetBackgroundColor(Color(0, 0, 0, 1));
    rendertest::AddSprite("red", rendertest::SolidSprite(kRed), {2, 1, 0});              // pixels x 115..125, y 55..65
    rendertest::AddSprite("green", rendertest::SolidSprite(kGreen, 2.0f), {-6, -3, 0});  // x 30..50, y 10..30
    auto* half = rendertest::AddSprite("half blue", rendertest::SolidSprite(kBlue), {6, 3, 0});
    half->SetColor(Color(1, 1, 1, 0.5f));

    const auto path = renderer().TakeScreenshot("Scene/../One two");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->parent_path(), dir.Path());
    EXPECT_EQ(path->filename(), "0001-Scene____One_two.png");
    const auto image = ImageCodec::LoadFile(*path);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->Width(), 200);
    ASSERT_EQ(image->Height(), 100);
    EXPECT_EQ(image->GetPixel32(120, 60), kRed);
    EXPECT_EQ(image->GetPixel32(40, 20), kGreen);
    EXPECT_EQ(image->GetPixel32(5, 95), kBlack);
    EXPECT_EQ(image->GetPixel32(130, 60), kBlack);
    const Color32 blend = image->GetPixel32(160, 80);
    EXPECT_NEAR(blend.b, 128, 3);
    EXPECT_EQ(blend.r, 0);

    EXPECT_EQ(renderer().TakeScreenshot("next")->filename(), "0002-next.png");
}

TEST_F(RendererTest, TexturesShowOnlyAppliedChangesAndPartialUploadsLand) {
    auto texture = rendertest::SolidTexture(kRed);
    rendertest::AddSprite("canvas", Sprite::Create(texture), {0, 0, 0});
    EXPECT_EQ(Capture({0.25f, 0.25f}), kRed);

    // Top-right quarter turns blue (texture rows from the bottom).
    for (int y = 50; y < 100; ++y) {
        for (int x = 50; x < 100; ++x) texture->SetPixel32(x, y, kBlue);
    }
    EXPECT_EQ(Capture({0.25f, 0.25f}), kRed);  // not applied yet
    texture->Apply(RectInt{50, 50, 50, 50});
    EXPECT_EQ(Capture({0.25f, 0.25f}), kBlue);
    EXPECT_EQ(Capture({-0.25f, -0.25f}), kRed);
    EXPECT_EQ(Capture({0.25f, -0.25f}), kRed);

    // Changes outside the applied rectangle stay unseen until they are applied.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 50; ++x) texture->SetPixel32(x, y, kGreen);
    }
    texture->Apply(RectInt{0, 50, 50, 50});
    EXPECT_EQ(Capture({-0.25f, 0.25f}), kGreen);
    EXPECT_EQ(Capture({-0.25f, -0.25f}), kRed);
    texture->Apply();
    EXPECT_EQ(Capture({-0.25f, -0.25f}), kGreen);
}

TEST_F(RendererTest, RenderToTextureDrawsOneCameraAtItsOwnSize) {
    rendertest::AddSprite("red", rendertest::SolidSprite(kRed), {0, 0, 0});
    int overlayCalls = 0;
    renderer().AddOverlayHook([&](OverlayPainter&) { ++overlayCalls; });
    const auto texture = renderer().RenderCameraToTexture(*camera, 40, 40);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 40);
    EXPECT_EQ(texture->GetPixel32(20, 20), kRed);  // 4 px per unit: the unit square covers 18..22
    EXPECT_EQ(texture->GetPixel32(2, 2), kBlack);
    EXPECT_EQ(overlayCalls, 0);
    EXPECT_EQ(camera->PixelWidth(), 200);  // the camera follows the screen again
}

TEST_F(RendererTest, OverlayHooksPaintOnTopUntilRemoved) {
    rendertest::AddSprite("red", rendertest::SolidSprite(kRed, 10.0f), {0, 0, 0});
    const auto id = renderer().AddOverlayHook([](OverlayPainter& painter) {
        painter.Area(Rect(50, 0, 50, 50), Color::Green());
        painter.Box(Rect(100, 10, 90, 80), "Debug");
        painter.Label({10, 60}, "fps 60");
    });
    auto shot = renderer().CaptureScreen();
    EXPECT_EQ(shot->GetPixel32(75, 25), kGreen);
    EXPECT_NE(shot->GetPixel32(150, 40), kRed);  // inside the box
    int lit = 0;                                 // the label's white text over the red
    for (int y = 60; y < 75; ++y) {
        for (int x = 10; x < 50; ++x) lit += shot->GetPixel32(x, y).g > 200 ? 1 : 0;
    }
    EXPECT_GT(lit, 10);
    renderer().RemoveOverlayHook(id);
    EXPECT_EQ(Capture({0, 0}), kRed);
    shot = renderer().CaptureScreen();
    EXPECT_EQ(shot->GetPixel32(75, 25), kRed);
}

// Offscreen frames take the window's path: a frame is drawn only when what it would show changed.
class FrameSkipTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        texture = rendertest::SolidTexture(kRed, 20, 20);
        sprite = rendertest::AddSprite("red", Sprite::Create(texture), {1, 1, 0});
        mask = GameObject::Create("mask holder");
        mask->AddComponent<SpriteMask>()->SetSprite(rendertest::SolidSprite(kBlue, 4.0f));
        masked = rendertest::AddSprite("masked", rendertest::SolidSprite(kGreen), {-1, 0, 0}, mask->GetTransform());
        renderer().OpenOffscreenFrames();
        Step(3);
    }
    // Whether the next frame is drawn.
    bool NextFrameDrawn() {
        const long long before = renderer().FramesDrawn();
        Step();
        EXPECT_EQ(renderer().LastFrameDrawn(), renderer().FramesDrawn() > before);
        return renderer().FramesDrawn() > before;
    }

    std::shared_ptr<Texture> texture;
    SpriteRenderer* sprite = nullptr;
    GameObject* mask = nullptr;
    SpriteRenderer* masked = nullptr;
};

TEST_F(FrameSkipTest, AStillSceneDrawsOnceAndThenNothing) {
    EXPECT_EQ(renderer().FramesDrawn(), 1);
    Step(100);
    EXPECT_EQ(renderer().FramesDrawn(), 1);
}

TEST_F(FrameSkipTest, EveryVisibleChangeIsDrawnOnceAndOnlyThat) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool drawn;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"moved",
         [&] {
             sprite->GetTransform()->SetPosition({2, 1, 0});
         },
         true},
        {"moved by a thousandth of a pixel",
         [&] {
             sprite->GetTransform()->SetPosition({2.0001f, 1, 0});
         },
         false},
        {"recoloured", [&] { sprite->SetColor(Color(1, 1, 1, 0.5f)); }, true},
        {"flipped", [&] { sprite->SetFlipX(true); }, true},
        {"reordered", [&] { sprite->SetSortingOrder(5); }, true},
        {"hidden", [&] { sprite->GetGameObject()->SetActive(false); }, true},
        {"shown", [&] { sprite->GetGameObject()->SetActive(true); }, true},
        {"pixels written, not applied", [&] { texture->SetPixel32(0, 0, kGreen); }, false},
        {"pixels applied", [&] { texture->Apply(); }, true},
        {"inside a mask, moved",
         [&] {
             masked->GetTransform()->SetPosition({-0.5f, 0, 0});
         },
         true},
        {"the mask moved",
         [&] {
             mask->GetTransform()->SetPosition({0.5f, 0, 0});
         },
         true},
        {"background recoloured", [&] { camera->SetBackgroundColor(Color(0, 1, 0, 1)); }, true},
        {"camera moved",
         [&] {
             camera->GetTransform()->SetPosition({1, 0, -10});
         },
         true},
        {"off screen",
         [&] {
             sprite->GetTransform()->SetPosition({40, 1, 0});
         },
         true},
        {"moved while off screen",
         [&] {
             sprite->GetTransform()->SetPosition({50, 1, 0});
         },
         false},
        {"screen resized", [&] { world.Service<Screen>().SetResolution(240, 100); }, true},
        {"a redraw asked for", [&] { renderer().RedrawNextFrame(); }, true},
    };
    for (const Case& c : cases) {
        c.apply();
        EXPECT_EQ(NextFrameDrawn(), c.drawn) << c.change;
        EXPECT_FALSE(NextFrameDrawn()) << "the frame after: " << c.change;
    }
}

// Slow motion with no finger on the screen is drawn at 30 frames a second; under a finger, and for half a
// second after it lifts, every frame that changed is drawn.
TEST_F(FrameSkipTest, MotionIsDrawnEveryOtherFrameUnlessAFingerIsOnTheScreen) {
    float x = 0;
    auto framesDrawnWhileMoving = [&](int frames, const std::function<void()>& each) {
        int drawn = 0;
        for (int i = 0; i < frames; ++i) {
            x += 0.05f;
            sprite->GetTransform()->SetPosition({x, 1, 0});
            each();
            drawn += renderer().LastFrameDrawn() ? 1 : 0;
        }
        return drawn;
    };
    auto frame = [&] { Step(); };
    EXPECT_EQ(framesDrawnWhileMoving(20, frame), 10) << "no finger";

    const Vector2 finger{5, 5};
    auto& input = world.Service<Input>();
    input.InjectMouseMove(finger);
    input.InjectMouseDown(finger);
    EXPECT_EQ(framesDrawnWhileMoving(20, frame), 20) << "a finger held down";
    input.InjectMouseUp(finger);
    EXPECT_EQ(framesDrawnWhileMoving(29, frame), 29) << "the half second after it lifts";
    framesDrawnWhileMoving(2, frame);
    EXPECT_EQ(framesDrawnWhileMoving(20, frame), 10) << "after that";

    // A single change after a drawn frame still shows, one frame later.
    Step(3);
    sprite->GetTransform()->SetPosition({x + 1, 1, 0});
    EXPECT_TRUE(NextFrameDrawn() || NextFrameDrawn());
    EXPECT_FALSE(NextFrameDrawn());
}

TEST_F(FrameSkipTest, ScreenshotsAreTakenOnStillFrames) {
    testsupport::TempDir dir;
    renderer().SetScreenshotDir(dir.Path());
    renderer().RequestScreenshot("still");
    Step();
    EXPECT_FALSE(renderer().LastFrameDrawn());
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "0001-still.png"));
    EXPECT_EQ(Capture({1, 1}), kRed);
}

// The bottom of the list that stays the same is drawn from one composed copy; the frame must come out as
// a whole draw makes it.
TEST_F(FrameSkipTest, StillLayersGiveTheSamePixelsAsAWholeDraw) {
    // A finger on the screen, as in a drag, so every frame that changed is drawn.
    world.Service<Input>().InjectMouseDown({0, 0});
    auto* back = rendertest::AddSprite("back", rendertest::SolidSprite(kBlue, 6.0f), {0, 0, 1});
    back->SetColor(Color(1, 1, 1, 0.6f));
    rendertest::AddSprite("middle", rendertest::SolidSprite(kGreen, 2.0f), {-3, 0, 0.5f});
    auto* top = rendertest::AddSprite("top", rendertest::SolidSprite(kRed, 1.5f), {0, 0, -1});
    top->SetSortingOrder(10);
    auto same = [&](const char* when) {
        const auto frame = renderer().ReadFrame();
        const auto whole = renderer().CaptureScreen();
        ASSERT_TRUE(frame && whole);
        EXPECT_EQ(frame->Pixels32(), whole->Pixels32()) << when;
    };
    for (int i = 0; i < 4; ++i) {
        top->GetTransform()->SetPosition({-4.0f + i, 0.3f * i, -1});
        Step();
    }
    EXPECT_GE(renderer().StillCalls(), 4u) << "the clear and the sprites below the moving one";
    same("the top sprite moving");

    back->SetColor(Color(1, 1, 1, 0.3f));  // a still layer changes
    Step();
    same("a still layer restyled");
    sprite->GetGameObject()->SetActive(false);
    top->GetTransform()->SetPosition({2, 2, -1});
    Step();
    same("a still layer hidden while the top moved");
    for (int i = 0; i < 3; ++i) {
        masked->GetTransform()->SetPosition({-1.0f + 0.4f * i, 0, 0});
        Step();
    }
    same("a masked sprite moving");
    world.Service<Screen>().SetResolution(160, 120);
    Step();
    same("the screen resized");
}

}  // namespace
}  // namespace engine
