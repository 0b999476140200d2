/*
 * Draws a world's frame by running one path, Compose, against different targets. At the world's
 * render phase OnRender first composes into a fingerprint, compares it with the one shown, and
 * only on a difference composes again into the window's or offscreen surface. Compose numbers the
 * scene's objects, then builds, sorts and draws a list per camera, then the overlays. The lists,
 * mask groups and hierarchy numbers are shared members refilled along the way, so a Draw must not
 * start another render or call DrawOrder. Sources, overlays and hooks can run several times per
 * frame and should give the same result each time.
 */
#include "Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "Camera.h"
#include "DrawContext.h"
#include "ImageCodec.h"
#include "MaskCompositor.h"
#include "Screen.h"
#include "SortingLayers.h"
#include "SpriteMask.h"
#include "TextRasterizer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
// Counted over frames drawn into all targets together: the surface that happens to draw frame 120,
// 240 and so on is the one swept.
constexpr long long kSweepEveryFrames = 120;
constexpr int kFramesDrawnAfterOpen = 10;
// Fewer still calls at the bottom of a frame are drawn as they are.
constexpr std::size_t kMinStillCalls = 2;

// A second registration changes nothing, so one removal undoes it. The list keeps registration
// order, which settles ties between cameras and overlays.
template <class T>
void AddOnce(std::vector<T>& list, T item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
}  // namespace

// The items a mask clips, drawn as one item of the enclosing list.
class Renderer::MaskGroup : public Drawable {
public:
    // Borrows the mask. A group lives until the next BuildDrawList, and the mask has to last that
    // long.
    explicit MaskGroup(const SpriteMask& mask) : mask_(mask) {}
    std::vector<DrawItem> items;  // sorted
    const SpriteMask& Mask() const { return mask_; }

    // Hands the compositor two callbacks, one for the mask's shape and one for what it clips. A
    // nested mask is just an item whose drawable is another MaskGroup, so nesting works by
    // recursion.
    void Draw(DrawContext& context) const override {
        MaskCompositor::Draw(
            context, mask_.WorldArea(), [this](DrawContext& c) { mask_.Draw(c); },
            [this](DrawContext& c) {
                for (const DrawItem& item : items) {
                    if (item.drawable) item.drawable->Draw(c);
                }
            });
    }

private:
    const SpriteMask& mask_;
};

Renderer::Renderer(World& world) : world_(world) {
    frameHook_ = world_.AddPhaseHook(FramePhase::Render, [this] { OnRender(); });
}

// The hook holds a bare `this`, so it must be gone before the renderer is; the world has to
// outlive the renderer.
Renderer::~Renderer() { world_.RemovePhaseHook(frameHook_); }

// The registration lists hold borrowed pointers: whoever registers must remove itself before it is
// destroyed.
void Renderer::AddSource(const DrawSource* source) { AddOnce(sources_, source); }
void Renderer::RemoveSource(const DrawSource* source) { std::erase(sources_, source); }
void Renderer::AddOverlaySource(const OverlaySource* source) { AddOnce(overlays_, source); }
void Renderer::RemoveOverlaySource(const OverlaySource* source) { std::erase(overlays_, source); }
void Renderer::AddCamera(Camera* camera) { AddOnce(cameras_, camera); }
void Renderer::RemoveCamera(Camera* camera) { std::erase(cameras_, camera); }
void Renderer::AddMask(const SpriteMask* mask) { AddOnce(masks_, mask); }
void Renderer::RemoveMask(const SpriteMask* mask) { std::erase(masks_, mask); }

// Sorts a copy, leaving registration order intact; cameras of equal depth draw in that order.
std::vector<Camera*> Renderer::CamerasByDepth() const {
    std::vector<Camera*> sorted = cameras_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return sorted;
}

// Ids count up from 1 and are not reused, so removing an id twice cannot hit another hook. A hook
// may run for the fingerprint, for the still layers and for the drawing of one frame, so it should
// not advance any state of its own.
Renderer::HookId Renderer::AddOverlayHook(OverlayHook hook) {
    const HookId id = nextOverlayHook_++;
    overlayHooks_.emplace_back(id, std::move(hook));
    return id;
}

void Renderer::RemoveOverlayHook(HookId id) {
    std::erase_if(overlayHooks_, [id](const auto& entry) { return entry.first == id; });
}

bool Renderer::OpenWindow(const std::string& title) {
    // With a window already open the call succeeds and the title is ignored.
    if (window_) return true;
    const Screen& screen = world_.Service<Screen>();
    window_ = Window::Open(title, screen.Width(), screen.Height());
    if (!window_) return false;
    // What is presented before the window manager has shown the window can be lost, and not every video
    // driver reports the exposure that follows.
    framesAlwaysDrawn_ = kFramesDrawnAfterOpen;
    RedrawNextFrame();
    return true;
}

void Renderer::CloseWindow() { window_.reset(); }

void Renderer::SetScreenshotDir(std::filesystem::path dir) { screenshotDir_ = std::move(dir); }

void Renderer::RequestScreenshot(std::string label) {
    // Without a folder the request is dropped silently, whereas TakeScreenshot logs a warning.
    if (screenshotDir_.empty()) return;
    pendingScreenshots_.push_back(std::move(label));
}

// Replaces each other byte by '_', so "Menu/Shop 2" becomes "Menu_Shop_2" and no path separator
// can lead out of the folder. Works on bytes: a two-byte UTF-8 letter gives two underscores. Long
// labels are cut to 64 characters.
std::string Renderer::SafeLabel(const std::string& label) {
    std::string safe;
    for (char ch : label) {
        const bool plain =
            (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_';
        safe += plain ? ch : '_';
    }
    return safe.empty() ? "shot" : safe.substr(0, 64);
}

// Kept between captures while the size matches. It is separate from the frame surface, so a
// screenshot does not overwrite the frame on show.
RenderSurface* Renderer::Offscreen() {
    const Screen& screen = world_.Service<Screen>();
    if (!offscreen_ || offscreen_->Width() != screen.Width() || offscreen_->Height() != screen.Height()) {
        offscreen_ = RenderSurface::CreateOffscreen(screen.Width(), screen.Height());
    }
    return offscreen_.get();
}

std::optional<std::filesystem::path> Renderer::TakeScreenshot(std::string label) {
    if (screenshotDir_.empty()) {
        Log::Warning("screenshot: no screenshot folder set");
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(screenshotDir_, error);
    if (error) {
        Log::Error("screenshot: cannot make '" + screenshotDir_.string() + "': " + error.message());
        return std::nullopt;
    }
    const auto image = CaptureScreen();
    if (!image) return std::nullopt;
    char number[16];
    // The first shot labelled "a b" is "0001-a_b.png". The number is used up even when saving then
    // fails. Past 9999 it simply grows wider, and the buffer holds the longest int.
    std::snprintf(number, sizeof number, "%04d-", ++screenshotCount_);
    const std::filesystem::path path = screenshotDir_ / (number + SafeLabel(label) + ".png");
    if (!ImageCodec::SavePng(*image, path)) return std::nullopt;
    return path;
}

std::shared_ptr<Texture> Renderer::CaptureScreen() {
    RenderSurface* surface = Offscreen();
    if (!surface) return nullptr;
    RenderTo(*surface);
    return surface->ReadTexture("Screen");
}

std::shared_ptr<Texture> Renderer::RenderCameraToTexture(Camera& camera, int width, int height) {
    auto surface = RenderSurface::CreateOffscreen(width, height);
    if (!surface) return nullptr;
    // The camera is touched only once the surface exists, and its earlier override is put back
    // after drawing, so its next normal frame is unaffected.
    const auto [oldW, oldH] = camera.TargetSizeOverride();
    camera.SetTargetSize(width, height);
    RenderTo(*surface, &camera, false);
    camera.SetTargetSize(oldW, oldH);
    return surface->ReadTexture(camera.Name());
}

void Renderer::OpenOffscreenFrames() {
    const Screen& screen = world_.Service<Screen>();
    frameSurface_ = RenderSurface::CreateOffscreen(screen.Width(), screen.Height());
    RedrawNextFrame();
}

// The window wins over offscreen frames when both exist.
RenderSurface* Renderer::FrameSurface() {
    if (window_) return &window_->Surface();
    if (!frameSurface_) return nullptr;
    const Screen& screen = world_.Service<Screen>();
    if (frameSurface_->Width() != screen.Width() || frameSurface_->Height() != screen.Height()) {
        frameSurface_ = RenderSurface::CreateOffscreen(screen.Width(), screen.Height());
        // The new surface does not hold the frame shown, so its fingerprint no longer counts.
        shownFrame_.reset();
    }
    return frameSurface_.get();
}

// An empty shownFrame_ differs from every fingerprint and also switches off the every-other-frame
// rest in OnRender.
void Renderer::RedrawNextFrame() { shownFrame_.reset(); }

std::shared_ptr<Texture> Renderer::ReadFrame() {
    // Takes the surface as it stands; going through FrameSurface could replace it with an undrawn
    // one after a resize.
    RenderSurface* surface = window_ ? &window_->Surface() : frameSurface_.get();
    return surface ? surface->ReadTexture("Frame") : nullptr;
}

std::uint64_t Renderer::Fingerprint(int width, int height) {
    DrawFingerprint print(width, height);
    DrawContext context(print, DrawContext::View{});
    // Runs on each frame with a surface, drawn or not, so the two lists compare neighbouring
    // frames rather than the last two drawn.
    lastCallPrints_.swap(callPrints_);
    callPrints_.clear();
    context.NoteCallPrints(&callPrints_);
    Compose(context, nullptr, true);
    return print.Value();
}

bool Renderer::PrepareStillLayers(RenderSurface& surface) {
    // Kept while the calls it holds still draw the same; made anew once more calls have stayed the same
    // for two frames than it holds, by half again.
    const bool valid =
        still_.calls > 0 && still_.calls < callPrints_.size() && callPrints_[still_.calls] == still_.print;
    // Prints build up call by call, so equal prints at index n mean the first n calls match. With
    // prints s,a,b,c now and s,a,b,d before, `same` ends at 2.
    std::size_t same = 0;
    while (same + 1 < callPrints_.size() && same + 1 < lastCallPrints_.size() &&
           callPrints_[same + 1] == lastCallPrints_[same + 1])
        ++same;
    // Layers holding 4 calls are kept while 5 are unchanged (10 < 12) and remade at 6 (12 < 12
    // fails), so that slow growth does not cause a rebuild each time.
    if (valid && 2 * same < 3 * still_.calls) return true;
    // Forgotten before the attempt, so a false return leaves no layers recorded.
    still_ = {};
    if (same < kMinStillCalls || !surface.BeginStillLayers()) return false;
    still_.calls = same;
    still_.print = callPrints_[same];
    DrawContext context(surface, DrawContext::View{});
    context.SetCallWindow(0, same);
    Compose(context, nullptr, true);
    surface.EndStillLayers();
    return true;
}

void Renderer::NoteFinger() {
    const Input* input = Input::Current();
    const bool finger = input && (input->GetMouseButton(0) || input->GetMouseButtonUp(0) || input->TouchCount() > 0);
    // Stops at kFingerFrames, so the count cannot overflow however long the screen is left alone.
    framesSinceFinger_ = finger ? 0 : std::min(framesSinceFinger_ + 1, kFingerFrames);
}

void Renderer::OnRender() {
    NoteFinger();
    // Saved before the flag is cleared: the rest below needs to know whether the frame before was
    // drawn.
    const bool previousDrawn = lastFrameDrawn_;
    lastFrameDrawn_ = false;
    lastDrawSeconds_ = 0;
    if (window_) {
        Screen& screen = world_.Service<Screen>();
        // The screen must follow the window before anything is composed, since cameras and
        // canvases may lay out by its size.
        if (window_->Width() != screen.Width() || window_->Height() != screen.Height()) {
            screen.SetResolution(window_->Width(), window_->Height());
        }
        if (window_->TakeDamage()) {
            RedrawNextFrame();
            still_ = {};
        }
    }
    if (RenderSurface* surface = FrameSurface()) {
        const auto start = std::chrono::steady_clock::now();
        // A frame that would put the same pixels on screen as the one shown is neither drawn nor presented.
        const std::uint64_t print = Fingerprint(surface->Width(), surface->Height());
        // With no finger on the screen, motion is drawn every other frame; a frame shown or asked for anew
        // (a damaged or resized window) is drawn at once.
        const bool ambientRest =
            previousDrawn && framesSinceFinger_ >= kFingerFrames && framesAlwaysDrawn_ == 0 && shownFrame_;
        // With steady motion and no finger, frame 1 is drawn, frame 2 rests, and frame 3 is drawn
        // because frame 2 was not. A rested frame leaves shownFrame_ alone, so its change is still
        // noticed next time.
        if ((framesAlwaysDrawn_ > 0 || shownFrame_ != print) && !ambientRest) {
            const bool still = PrepareStillLayers(*surface);
            DrawContext context(*surface, DrawContext::View{});
            if (still) {
                surface->CopyStillLayers();
                // The copied layers stand for the calls before this index; drawing starts at the
                // first one they lack.
                context.SetCallWindow(still_.calls, static_cast<std::size_t>(-1));
            }
            Compose(context, nullptr, true);
            ++framesDrawn_;
            if (framesDrawn_ % kSweepEveryFrames == 0) surface->Sweep();
            if (window_) window_->Present();
            shownFrame_ = print;
            lastFrameDrawn_ = true;
            if (framesAlwaysDrawn_ > 0) --framesAlwaysDrawn_;
            lastDrawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    // Taken out of the member first, so a request made while a shot is being drawn waits for the
    // next frame instead of changing the list being walked. Runs even if no frame was drawn.
    std::vector<std::string> shots;
    shots.swap(pendingScreenshots_);
    for (auto& label : shots) TakeScreenshot(std::move(label));
}

void Renderer::RenderTo(RenderSurface& surface, Camera* only, bool overlays) {
    DrawContext context(surface, DrawContext::View{});
    Compose(context, only, overlays);
    ++framesDrawn_;
    if (framesDrawn_ % kSweepEveryFrames == 0) surface.Sweep();
}

void Renderer::Compose(DrawContext& context, Camera* only, bool overlays) {
    // Must come first: both item sorting and overlay sorting read these numbers.
    RebuildHierarchyOrder();
    const std::vector<Camera*> cameras = only ? std::vector<Camera*>{only} : CamerasByDepth();
    // Without this the target would keep its earlier picture under the first camera.
    if (cameras.empty() || cameras.front()->GetClearFlags() == Camera::ClearFlags::Nothing)
        context.Clear(Color::Black());
    for (Camera* camera : cameras) DrawCamera(context, *camera);
    if (overlays) DrawOverlays(context);
}

void Renderer::RebuildHierarchyOrder() {
    hierarchyOrder_.clear();
    int index = 0;
    for (const GameObject* object : world_.LoadedObjects(false)) hierarchyOrder_[object] = index++;
}

void Renderer::SortItems(std::vector<DrawItem>& items) const {
    // Keys are looked up once per item, not once per comparison.
    struct Keyed {
        int layer;
        int order;
        float depth;
        int hierarchy;
        std::size_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Objects not in the hierarchy map, and items without one, get -1 and sort ahead of the
        // rest.
        const auto it = hierarchyOrder_.find(items[i].object);
        keyed.push_back({items[i].sortingLayer, items[i].orderInLayer, items[i].depth,
                         it == hierarchyOrder_.end() ? -1 : it->second, i});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // The larger depth comes first, so with equal layer and order an item at 5 is drawn
        // before, and so under, one at 2.
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.hierarchy != b.hierarchy) return a.hierarchy < b.hierarchy;
        // The original position breaks the last tie, which makes the result repeatable although
        // std::sort is not stable.
        return a.index < b.index;
    });
    std::vector<DrawItem> sorted;
    sorted.reserve(items.size());
    for (const Keyed& k : keyed) sorted.push_back(items[k.index]);
    items.swap(sorted);
}

void Renderer::DrawCamera(DrawContext& context, const Camera& camera) {
    if (camera.GetClearFlags() == Camera::ClearFlags::SolidColor) context.Clear(camera.BackgroundColor());
    context.SetView(camera.MakeView());
    // Refilled per camera, so items_ and the groups its drawables point to are valid only until
    // the next build.
    BuildDrawList(camera);
    for (const DrawItem& item : items_) {
        if (item.drawable) item.drawable->Draw(context);
    }
}

// Flattens groups in place: a list of A, a mask holding B and C, then D gives A, B, C, D. The
// masks themselves are left out.
std::vector<DrawItem> Renderer::DrawOrder(const Camera& camera) {
    RebuildHierarchyOrder();
    BuildDrawList(camera);
    std::vector<DrawItem> flat;
    std::function<void(const std::vector<DrawItem>&)> expand = [&](const std::vector<DrawItem>& list) {
        for (const DrawItem& item : list) {
            // A group is known by its address, compared with the item's drawable.
            const auto group = std::find_if(maskGroups_.begin(), maskGroups_.end(),
                                            [&](const auto& g) { return g.get() == item.drawable; });
            if (group != maskGroups_.end())
                expand((*group)->items);
            else
                flat.push_back(item);
        }
    };
    expand(items_);
    return flat;
}

void Renderer::BuildDrawList(const Camera& camera) {
    items_.clear();
    maskGroups_.clear();
    for (const DrawSource* source : sources_) source->CollectDrawItems(camera, items_);
    if (masks_.empty()) {
        SortItems(items_);
        return;
    }

    // Each item goes to the nearest mask on its object or above it; masks join their parent's list.
    std::unordered_map<const GameObject*, MaskGroup*> groupOf;
    const SortingLayers& layers = world_.Service<SortingLayers>();
    for (const SpriteMask* mask : masks_) {
        // A mask the camera does not see gets no group, so its items fall to the next mask above,
        // or are drawn unclipped.
        if (!camera.Sees(mask->GetGameObject()->Layer())) continue;
        maskGroups_.push_back(std::make_unique<MaskGroup>(*mask));
        // With two masks on one object, the later registered one receives the items.
        groupOf[mask->GetGameObject()] = maskGroups_.back().get();
    }
    auto nearest = [&](const Transform* from) -> MaskGroup* {
        for (const Transform* t = from; t; t = t->Parent()) {
            if (auto it = groupOf.find(t->GetGameObject()); it != groupOf.end()) return it->second;
        }
        return nullptr;
    };
    std::vector<DrawItem> top;
    for (const DrawItem& item : items_) {
        MaskGroup* group = item.object ? nearest(item.object->GetTransform()) : nullptr;
        (group ? group->items : top).push_back(item);
    }
    for (const auto& group : maskGroups_) {
        const SpriteMask& mask = group->Mask();
        const GameObject* owner = mask.GetGameObject();
        DrawItem item;
        // The group sorts as a single item by the mask's own layer, order and depth; those of the
        // clipped items count only inside it.
        item.sortingLayer = layers.Rank(mask.SortingLayerName());
        item.orderInLayer = mask.SortingOrder();
        item.depth = owner->GetTransform()->Position().z;
        item.object = owner;
        item.drawable = group.get();
        // Starts at the parent, otherwise the mask would find itself and its group would contain
        // itself. For a mask M1 above M2 above a sprite, the sprite goes to M2, M2 to M1, and M1
        // to the top list.
        MaskGroup* parent = nearest(owner->GetTransform()->Parent());
        (parent ? parent->items : top).push_back(item);
    }
    // Sorting waits until every item and nested group has been handed out.
    for (const auto& group : maskGroups_) SortItems(group->items);
    SortItems(top);
    items_.swap(top);
}

void Renderer::DrawOverlays(DrawContext& context) {
    context.SetView(DrawContext::View{});
    const int w = context.TargetWidth();
    const int h = context.TargetHeight();
    DrawContext::View view;
    // One unit is one pixel with the origin in a corner: at 1280 by 720 the centre is 640, 360 and
    // x runs from 0 to 1280.
    view.center = {w * 0.5f, h * 0.5f};
    view.viewWidth = w;
    view.viewHeight = h;
    context.SetView(view);

    if (!overlays_.empty()) {
        std::vector<const OverlaySource*> sorted = overlays_;
        auto order = [this](const GameObject* object) {
            const auto it = hierarchyOrder_.find(object);
            return it == hierarchyOrder_.end() ? -1 : it->second;
        };
        std::stable_sort(sorted.begin(), sorted.end(), [&](const OverlaySource* a, const OverlaySource* b) {
            if (a->OverlaySortingOrder() != b->OverlaySortingOrder())
                return a->OverlaySortingOrder() < b->OverlaySortingOrder();
            return order(a->OverlayObject()) < order(b->OverlayObject());
        });
        for (const OverlaySource* source : sorted) source->DrawOverlay(context);
    }
    if (!overlayHooks_.empty()) {
        OverlayPainter painter(context, world_.Service<TextRasterizer>());
        // A copy lets a hook add or remove hooks while running; the change takes effect at the
        // next compose.
        const auto hooks = overlayHooks_;
        for (const auto& [id, hook] : hooks) hook(painter);
    }
}

}  // namespace engine
