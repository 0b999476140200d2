#pragma once

// Rendering: draws a world's sprites, masks, UI canvases and debug overlays in the engine's draw order,
// into a window or an offscreen surface.
//
// Draw order: cameras by depth (the first clears to its background colour unless it clears nothing, then
// the target starts black); within a camera, items by sorting layer, order in layer, distance (farther
// first), hierarchy order (see DrawItem, DrawSource); then overlay sources by sorting order; then the
// debug overlay hooks.
//
// Frames: a window (or the offscreen frames) gets a frame drawn and presented only when it would differ
// from the one on screen: the renderer first goes through the draw list noting what each call would draw
// (DrawFingerprint), which costs a small part of drawing, and compares that with the frame shown. So
// anything that moves, shows, hides, restyles or changes a texture or text is drawn, and a still screen
// costs next to nothing. When the frame's first draw calls (the sky, the hills, a panel's background)
// stay the same over frames, they are composed once into one opaque texture and each drawn frame starts
// with one copy of it, with only the calls after them drawn anew (a mask and what it clips count as one). Motion
// with no finger on the screen is drawn every other frame (30 a second); a finger down or lifted in the last half
// second gets every frame. The first frames after a window opens and a frame after the window is uncovered are
// always drawn. Screenshots and
// render-to-texture draw whenever asked.
//
// What it does not do: 3D, lighting, per-renderer materials, camera rotation. Headless runs (no window)
// draw nothing unless a screenshot or capture is asked for.
//
// Switches: the app hands `--screenshot-dir DIR` to SetScreenshotDir; `--window WxH`, `--dpi D` and
// `--safe-area x,y,w,h` go to Screen::Apply before OpenWindow.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "DrawItem.h"
#include "DrawSource.h"
#include "OverlayPainter.h"
#include "RenderSurface.h"
#include "Texture.h"
#include "Window.h"
#include "engine/core/WorldHookId.h"

namespace engine {
class World;
}  // namespace engine

namespace engine {

class Camera;
class DrawContext;
class SpriteMask;

class Renderer {
public:
    using OverlayHook = std::function<void(OverlayPainter&)>;
    using HookId = std::uint64_t;

    explicit Renderer(World& world);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Registration, while enabled (components do this themselves).
    void AddSource(const DrawSource* source);
    void RemoveSource(const DrawSource* source);
    void AddOverlaySource(const OverlaySource* source);
    void RemoveOverlaySource(const OverlaySource* source);
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void AddMask(const SpriteMask* mask);
    void RemoveMask(const SpriteMask* mask);
    std::vector<Camera*> CamerasByDepth() const;

    // Immediate-mode drawing on top of everything, every drawn frame.
    HookId AddOverlayHook(OverlayHook hook);
    void RemoveOverlayHook(HookId id);

    // A window at the screen's size; false (and a log line) without a display. From then on every frame in
    // which something on screen changed is drawn and presented (see "Frames" above), and the screen follows
    // the window's size.
    bool OpenWindow(const std::string& title);
    void CloseWindow();
    Window* GetWindow() const { return window_.get(); }
    // Without a window: frames are drawn as a window's would be, into an offscreen surface at the screen's
    // size (benchmarks, and tests of the window's path where there is no display).
    void OpenOffscreenFrames();
    // The next frame is drawn even if nothing changed (the window was uncovered).
    void RedrawNextFrame();
    // What the window or the offscreen frames show now (rows bottom-up); nullptr without either.
    std::shared_ptr<Texture> ReadFrame();
    // How many of a frame's first draw calls the still layers hold (0: none).
    std::size_t StillCalls() const { return still_.calls; }

    // Screenshots are PNG files "NNNN-label.png" in the screenshot folder (label reduced to letters, digits,
    // '-' and '_'). RequestScreenshot takes one at this frame's render; TakeScreenshot at once.
    void SetScreenshotDir(std::filesystem::path dir);
    const std::filesystem::path& ScreenshotDir() const { return screenshotDir_; }
    void RequestScreenshot(std::string label);
    std::optional<std::filesystem::path> TakeScreenshot(std::string label);

    // The whole draw list at the screen's size, read back (rows bottom-up).
    std::shared_ptr<Texture> CaptureScreen();
    // One camera at the given size, without overlays.
    std::shared_ptr<Texture> RenderCameraToTexture(Camera& camera, int width, int height);
    // Draws everything (or one camera's view) into `surface`.
    void RenderTo(RenderSurface& surface, Camera* only = nullptr, bool overlays = true);

    // What `camera` draws, back to front, with masked items in their mask's place: raycasts walk it in reverse.
    std::vector<DrawItem> DrawOrder(const Camera& camera);

    // Frames drawn into any target so far (headless runs stay at zero).
    long long FramesDrawn() const { return framesDrawn_; }
    // Whether this frame (or the last one, between frames) was drawn and presented, and how long that took
    // (the check for a change included; 0 for a frame not drawn).
    bool LastFrameDrawn() const { return lastFrameDrawn_; }
    double LastDrawSeconds() const { return lastDrawSeconds_; }

private:
    class MaskGroup;

    void OnRender();
    // Counts the frames since a finger was last down or lifted.
    void NoteFinger();
    // The window's surface or the offscreen frames'; nullptr when frames are not drawn.
    RenderSurface* FrameSurface();
    // What the frame would draw at that size, without drawing it.
    std::uint64_t Fingerprint(int width, int height);
    void Compose(DrawContext& context, Camera* only, bool overlays);
    // The still layers of a drawn frame, made anew when needed; false to draw the frame whole.
    bool PrepareStillLayers(RenderSurface& surface);
    void DrawCamera(DrawContext& context, const Camera& camera);
    void DrawOverlays(DrawContext& context);
    void RebuildHierarchyOrder();
    // Fills items_ with the camera's sorted top-level list; masked items go into maskGroups_.
    void BuildDrawList(const Camera& camera);
    void SortItems(std::vector<DrawItem>& items) const;
    RenderSurface* Offscreen();
    static std::string SafeLabel(const std::string& label);

    World& world_;
    WorldHookId frameHook_;
    std::vector<const DrawSource*> sources_;
    std::vector<const OverlaySource*> overlays_;
    std::vector<Camera*> cameras_;
    std::vector<const SpriteMask*> masks_;
    std::vector<std::pair<HookId, OverlayHook>> overlayHooks_;
    HookId nextOverlayHook_ = 1;
    std::unique_ptr<Window> window_;
    std::unique_ptr<RenderSurface> offscreen_;
    std::unique_ptr<RenderSurface> frameSurface_;
    std::optional<std::uint64_t> shownFrame_;  // fingerprint of the frame on screen
    int framesAlwaysDrawn_ = 0;
    // The first draw calls of the frame that stayed the same, composed once into the frame surface's still
    // layers: how many calls they hold and the frame's fingerprint before the first call they do not.
    struct StillLayers {
        std::size_t calls = 0;
        std::uint64_t print = 0;
    };
    StillLayers still_;
    std::vector<std::uint64_t> callPrints_;  // this frame's fingerprint before each draw call
    std::vector<std::uint64_t> lastCallPrints_;
    std::filesystem::path screenshotDir_;
    int screenshotCount_ = 0;
    std::vector<std::string> pendingScreenshots_;
    std::vector<DrawItem> items_;
    std::vector<std::unique_ptr<MaskGroup>> maskGroups_;
    std::unordered_map<const GameObject*, int> hierarchyOrder_;
    // Slow motion with no finger on the screen (clouds drifting, wheels turning) needs no more than 30 frames
    // a second; a finger down, or lifted within the last half second, gets every frame.
    static constexpr int kFingerFrames = 30;
    int framesSinceFinger_ = kFingerFrames;
    long long framesDrawn_ = 0;
    bool lastFrameDrawn_ = false;
    double lastDrawSeconds_ = 0;
};

}  // namespace engine
