/*
 * Runs a colouring page from loading to the saved picture. LoadNewImage chooses the index,
 * PreparePicture builds the pixels in Colors, the texture Duplicate and the outline flags, and
 * DisplayCanvas puts the texture on the buffers. A tap goes through TapToPixel into a flood fill
 * that is given the same Colors and Duplicate, and the save works from them as well. Awake has to
 * allocate the flags before a page is prepared. A save finishes once both the flash and the
 * gallery have reported, in whichever order they do.
 */
#include "learning_games/coloring/ColoringActivityManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/events/PointerEventData.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/progress/PerformanceManager.h"
#include "foundation/state/LocalDataManager.h"
#include "learning_games/coloring/ColorPrefab.h"
#include "learning_games/coloring/ColoringActivityTable.h"
#include "learning_games/coloring/ColoringData.h"
#include "learning_games/coloring/Texture2dUtilities.h"
#include "platform/Platform.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/AudioController.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/dialogs/UIToastNotification.h"
#include "ui/drag/PinchZoom.h"
#include "ui/drag/UIDraggable.h"
#include "ui/panels/UIPanel.h"
#include "ui/particles/ParticleController.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

using Data = ColoringActivityTable;
using Ads = Assets::BRMAds::BRMAdsHandler;

// Ticks of the Unix epoch: 100 ns steps from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;

UIPanel* PanelOf(const engine::Ref<engine::RawImage>& buffer) {
    return buffer ? buffer->GetGameObject()->GetComponent<UIPanel>() : nullptr;
}

// A missing buffer, or one without a UIPanel, counts as inactive.
bool PanelActive(const engine::Ref<engine::RawImage>& buffer) {
    const UIPanel* panel = PanelOf(buffer);
    return panel && panel->IsPanelActive;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

// With no current application the answer is true, so the Merrowin name and behaviour are the
// default.
bool MerrowinEdition() {
    const auto* application = engine::Application::Current();
    return !application || application->PackageId() == MerrowinGameConstants::MERROWIN_BUNDLE_ID;
}

}  // namespace

ColoringActivityManager::PixelPoint ColoringActivityManager::TapToPixel(const engine::Rect& rect, engine::Vector2 local,
                                                                        int width, int height) {
    // Scales an offset within the rectangle to a pixel index. With a span of 800 and 1024 pixels,
    // offset 400 gives 512, while offset 800 gives 1024 and is held at 1023. Clamping happens in
    // double, before the cast, so a far-off point cannot overflow the int. An empty span or
    // texture gives 0, which also avoids the division by zero.
    auto axis = [](float offset, float span, int pixels) {
        if (span <= 0 || pixels <= 0) return 0;
        const double scaled = std::trunc(static_cast<double>(offset) * pixels / span);
        return static_cast<int>(std::clamp(scaled, 0.0, static_cast<double>(pixels - 1)));
    };
    return {axis(local.x - rect.x, rect.width, width), axis(local.y - rect.y, rect.height, height)};
}

std::string ColoringActivityManager::SavedFileName(const std::string& product, std::int64_t unixMicroseconds) {
    // One microsecond is ten ticks of 100 ns, hence the factor 10: for product "P" and 1
    // microsecond the name is P_621355968000000010.jpg.
    return product + "_" + std::to_string(kUnixEpochTicks + unixMicroseconds * 10) + ".jpg";
}

std::string ColoringActivityManager::ProductName() { return MerrowinEdition() ? "Merrowin" : "MossyPip"; }

// The flags start out false, and their number is fixed at 1024 * 768 = 786432 whatever ImageWidth
// and ImageHeight say; PreparePicture limits its writes to that.
void ColoringActivityManager::Awake() { outLine_ = std::make_unique<bool[]>(totalPixelSize); }

void ColoringActivityManager::OnEnable() {
    auto* state = LocalDataManager::Instance();
    if (MerrowinEdition() && state && state->SaveData().IsAdAllowed() && ColoringPanel) {
        ColoringPanel->SetLocalScale({Data::kBannerPageScale, Data::kBannerPageScale, Data::kBannerPageScale});
        ColoringPanel->SetLocalPosition(ColoringPanel->LocalPosition() + engine::Vector3{0, Data::kBannerPageLift, 0});
    }
    round_.LogEntry();
    // The intro is played only on arrival from the activity selection scene.
    if (auto* loader = UISceneLoader::Instance(); loader && loader->PreviousSceneName == kActivitySelection) {
        if (AudController) AudController->TriggerAudio(Data::kIntroTag);
    }
    // Pinch zoom needs two fingers at once; OnDisable switches multi-touch off again.
    if (auto* application = engine::Application::Current()) application->SetMultiTouchEnabled(true);
    round_.AddBackHandler(this, [this] { MainMenu(); });
    round_.RequestBanner();
}

void ColoringActivityManager::Start() {
    // Set before BuildPalette, because a bucket that is switched on looks up the manager through
    // this static to reset the palette and play the click.
    ColorActivity = this;
    LoadNewImage(0);
    auto* loader = UISceneLoader::Instance();
    if (loader) loader->Safestop();
    BuildPalette();
    if (loader) loader->DelayStopLoader();
}

void ColoringActivityManager::OnDisable() {
    // The index is static and would outlive this component, so it is cleared here for the next
    // visit's LoadNewImage(0).
    ImageIndex = 0;
    if (auto* application = engine::Application::Current()) application->SetMultiTouchEnabled(false);
    round_.RemoveBackHandler();
}

void ColoringActivityManager::BuildPalette() {
    TempDataObj.clear();
    if (!coloringData || !colorPalettePrefab || !PaletteContainer) return;
    for (const engine::Color32 colour : coloringData->colorPalette) {
        ColorPrefab* item = colorPalettePrefab(PaletteContainer.Get());
        if (!item) continue;
        item->SetColor(colour);
        // SetColor has just looked for an AudioController in the scene; the one assigned to this
        // manager takes precedence.
        if (AudController) item->Aud = AudController;
        item->GetGameObject()->SetName("RGBA(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " +
                                       std::to_string(colour.b) + ", " + std::to_string(colour.a) + ")");
        TempDataObj.emplace_back(item);
    }
    // The start colour is switched on after the loop, when TempDataObj is complete, so a reset
    // caused by the pick reaches the whole palette. The child count guards the index given to
    // GetChild.
    if (PaletteContainer->ChildCount() > Data::kStartColour) {
        if (auto* toggle =
                PaletteContainer->GetChild(Data::kStartColour)->GetGameObject()->GetComponent<engine::Toggle>())
            toggle->SetIsOn(true);
    }
    if (scrollRect) scrollRect->SetMovementType(engine::ScrollRect::MovementType::Clamped);
}

void ColoringActivityManager::LoadNewImage(int direction) {
    if (auto* performance = PerformanceManager::Instance()) performance->IncrementAttempts(1);
    if (auto* state = LocalDataManager::Instance()) state->SaveData().IncrementCurrentActivitySession();
    // The arrows stay hidden while the page changes; ShowArrowsLater at the end of this method
    // brings them back after a delay.
    for (const auto& arrow : Arrows) {
        if (arrow) arrow->SetActive(false);
    }
    for (const auto& buffer : {Buffer1, Buffer2}) {
        if (!buffer) continue;
        auto* rect = engine::RectTransform::Of(buffer->GetGameObject());
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        // The page both buffers lie on carries the zoom and the pan.
        if (auto* page = engine::RectTransform::Of(buffer->GetTransform()->Parent()->GetGameObject());
            page && page != ColoringPanel.Get()) {
            // ColoringPanel is left out of this reset because OnEnable may have moved it for the
            // banner, and zeroed offsets would disturb that placement.
            page->SetOffsetMin({0, 0});
            page->SetOffsetMax({0, 0});
        }
    }

    const int count = coloringData ? static_cast<int>(coloringData->colouringImages.size()) : 0;
    const int unclamped = ImageIndex + direction;
    // With no pictures count - 1 is -1, and std::clamp requires the upper bound not to lie below
    // the lower one, so the bound is raised to 0.
    ImageIndex = std::clamp(unclamped, 0, std::max(count - 1, 0));
    // With three pictures, going on from index 1 gives 2, which reaches count - 1, so only the
    // previous arrow stays usable; going back from there gives 1 and both work. The first page is
    // tested first and never offers a previous one.
    if (ImageIndex == 0) {
        SetInteractable(ArrowPrev, false);
        SetInteractable(ArrowNext, count > 0);
    } else if (unclamped >= count - 1) {
        SetInteractable(ArrowPrev, true);
        SetInteractable(ArrowNext, false);
    } else {
        SetInteractable(ArrowPrev, true);
        SetInteractable(ArrowNext, true);
    }

    // The new page is built before any interstitial, so the callback below only has to show it.
    PreparePicture();
    if (direction == 0) {
        DisplayCanvas(false);
    } else {
        // The callback may run after this component is gone, so it holds a Ref and tests it
        // instead of capturing a bare this.
        round_.NextAfterInterstitial(
            [self = engine::Ref<ColoringActivityManager>(this)] {
                if (self) self->DisplayCanvas(false);
            },
            false);
    }
    SetInteractable(ScreenshotButton, true);
    ShowArrowsLater();
}

void ColoringActivityManager::PreparePicture() {
    // Each load makes a new texture, so paint from the page before cannot carry over, even when
    // the same index is loaded again.
    Duplicate = engine::Texture::Create(ImageWidth, ImageHeight, "ColoringPage");
    const std::size_t pixels = static_cast<std::size_t>(ImageWidth) * static_cast<std::size_t>(ImageHeight);
    const engine::Texture* picture = nullptr;
    if (coloringData && ImageIndex < static_cast<int>(coloringData->colouringImages.size()))
        picture = coloringData->colouringImages[static_cast<std::size_t>(ImageIndex)].get();
    // The flags and the pixels share one index, so a picture of another size cannot be used; it is
    // dropped and the blank page below takes its place.
    if (picture && (picture->Width() != ImageWidth || picture->Height() != ImageHeight)) {
        engine::Log::Error("Colouring: picture " + std::to_string(ImageIndex) + " is " +
                           std::to_string(picture->Width()) + "x" + std::to_string(picture->Height()) + ", not " +
                           std::to_string(ImageWidth) + "x" + std::to_string(ImageHeight) + "; a blank page shows");
        picture = nullptr;
    } else if (!picture) {
        engine::Log::Error("Colouring: there is no picture " + std::to_string(ImageIndex) + "; a blank page shows");
    }
    if (picture) {
        Colors = picture->Pixels32();
    } else {
        // Fully clear pixels give a blank page without outlines, since the flags below are set
        // only where alpha is not 0.
        Colors.assign(pixels, engine::Color32{0, 0, 0, 0});
    }
    Duplicate->SetPixels32(Colors);
    Duplicate->Apply();
    // Colors may hold more pixels than the fixed flag array, or fewer; the smaller number keeps
    // both accesses in range.
    const std::size_t flags = std::min(pixels, static_cast<std::size_t>(totalPixelSize));
    // The flags are taken from the untouched picture. Paint is opaque too, so after a fill alpha
    // could no longer tell a line from a coloured area.
    for (std::size_t i = 0; i < flags; ++i) outLine_[i] = Colors[i].a != 0;
}

void ColoringActivityManager::ShowArrowsLater() {
    Invoke("ShowArrows", Data::kArrowsHiddenSeconds, [this] {
        for (const auto& arrow : Arrows) {
            if (arrow) arrow->SetActive(true);
        }
    });
}

void ColoringActivityManager::DisplayCanvas(bool dontSwitchBuffer) {
    if (!Buffer1 || !Buffer2) return;
    if (dontSwitchBuffer) {
        // After a fill the page stays where it is, and both buffers get the repainted texture
        // without any panel change.
        Buffer1->SetTexture(Duplicate);
        Buffer2->SetTexture(Duplicate);
    } else if (PanelActive(Buffer1)) {
        // The texture goes to the hidden buffer before the panels change over, so the outgoing
        // page keeps its own picture while it disappears. If neither panel is active, the other
        // branch runs and Buffer1 is shown.
        Buffer2->SetTexture(Duplicate);
        if (UIPanel* panel = PanelOf(Buffer1)) panel->DeactivatePanel(false);
        if (UIPanel* panel = PanelOf(Buffer2)) panel->ActivatePanel(false);
    } else {
        Buffer1->SetTexture(Duplicate);
        if (UIPanel* panel = PanelOf(Buffer2)) panel->DeactivatePanel(false);
        if (UIPanel* panel = PanelOf(Buffer1)) panel->ActivatePanel(false);
    }
    // Read back after the switch, because OnClickCanvas measures taps against the rectangle of
    // this buffer.
    activeBuffer = PanelActive(Buffer1) ? Buffer1 : Buffer2;
}

void ColoringActivityManager::OnClickCanvas(const engine::PointerEventData& eventData) {
    // The end of a pinch or a drag can also arrive as a click; without this test it would paint
    // the page.
    if (PinchZoom::isPinchZooming || UIDraggable::IsDragging) return;
    if (!activeBuffer || !Duplicate) return;
    const engine::RectTransform* rect = engine::RectTransform::Of(activeBuffer->GetGameObject());
    const engine::Vector2 local =
        engine::RectTransform::ScreenPointToLocalPoint(*rect, eventData.position, eventData.pressEventCamera.Get());
    // The local point is measured in the buffer's own rectangle, so the page's zoom and pan are
    // already accounted for before the scaling to pixels.
    const PixelPoint pixel = TapToPixel(rect->GetRect(), local, Duplicate->Width(), Duplicate->Height());
    Texture2dUtilities::DoFloodFill(*Duplicate, Colors, {static_cast<float>(pixel.x), static_cast<float>(pixel.y)},
                                    std::span<const bool>(outLine_.get(), totalPixelSize), ColorPrefab::CurrentColor);
    if (AudController) AudController->TriggerAudio(Data::kColourTag);
    if (auto* particles = ParticleController::Instance()) particles->OnItemMatchSuccess();
    DisplayCanvas(true);
}

void ColoringActivityManager::ResetColorActitiviy() {
    for (const auto& item : TempDataObj) {
        if (item) item->StopPlayColorAnimation();
    }
}

void ColoringActivityManager::PlayPaletteClick() {
    // onFirstEntry is false until the first pick, so that pick waits kFirstClickDelay and later
    // ones get 0, which means the next frame.
    const double delay = onFirstEntry ? 0.0 : Data::kFirstClickDelay;
    onFirstEntry = true;
    // The lambda captures nothing and takes its values as parameters, because a coroutine keeps
    // its parameters in its frame, whereas captures would vanish with the temporary lambda at the
    // first wait. The Ref is tested after the wait in case the manager has gone.
    StartCoroutine([](engine::Ref<ColoringActivityManager> self, double seconds) -> engine::Routine {
        if (seconds > 0) {
            co_await engine::Wait::Seconds(seconds);
        } else {
            co_await engine::Wait::NextFrame();
        }
        if (self && self->AudController) self->AudController->TriggerAudio(Data::kClickTag);
    }(engine::Ref<ColoringActivityManager>(this), delay));
}

void ColoringActivityManager::OnClickScreenShot() {
    auto* world = engine::World::Current();
    // saving_ turns away a second press until the flash and the gallery have both finished with
    // the first.
    if (!world || !Duplicate || saving_) return;
    auto& platform = world->Service<platform::Platform>();
    if (!platform.Get<platform::RuntimePermissions>().HasPermission(Data::kPermission)) {
        if (auto* dialog = UIPopupBox::Instance())
            dialog->SetDataOk(Data::kPermissionText, EDialogBoxSizes::Medium_Landscape, nullptr);
        return;
    }
    saving_ = true;
    flashDone_ = false;
    // An empty value means the gallery has not answered yet, which AfterSaveStep tells apart from
    // a refusal stored as false.
    saved_.reset();

    if (FlashPanel && FlashPanel->GetCanvasGroup()) {
        engine::Ref<ColoringActivityManager> self(this);
        // Two yoyo loops take the alpha to 1 and back, so the flash lasts twice kFlashSeconds and
        // completes with the panel faded out.
        engine::UiTweens::Fade(FlashPanel->GetCanvasGroup(), 1.0f, Data::kFlashSeconds)
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnStart([self] {
                if (self && self->FlashPanel) self->FlashPanel->ActivateControl();
            })
            .OnComplete([self] {
                if (!self) return;
                if (self->FlashPanel) self->FlashPanel->DeactivateControl();
                self->flashDone_ = true;
                self->AfterSaveStep();
            });
    } else {
        // Without a flash panel this half of the wait counts as done, otherwise the save could
        // never finish.
        flashDone_ = true;
    }

    // JPEG has no alpha channel, so clear pixels are made opaque white first. This changes the
    // working picture itself, but outLine_ stays as loaded, so the areas can still be filled
    // afterwards.
    for (auto& pixel : Colors) {
        if (pixel.a == 0) pixel = {255, 255, 255, 255};
    }
    Duplicate->SetPixels32(Colors);
    Duplicate->Apply();
    std::shared_ptr<engine::Texture> marked;
    // The watermark is blended into a separate result, and only the encoded file uses it; the page
    // on screen and the flying copy show Duplicate.
    if (coloringData && coloringData->WaterMarkTexture)
        marked = Texture2dUtilities::AlphaBlend(*Duplicate, *coloringData->WaterMarkTexture);
    const std::vector<std::uint8_t> jpeg =
        engine::ImageCodec::EncodeJpg(marked ? *marked : *Duplicate, Data::kJpegQuality);
    const auto since = world->GetClock().UtcNow().time_since_epoch();
    const std::string name =
        SavedFileName(ProductName(), std::chrono::duration_cast<std::chrono::microseconds>(since).count());
    engine::Ref<ColoringActivityManager> self(this);
    // The answer may come at once or later, even after the scene has been left, so the result is
    // logged first and the component is touched only if it still exists.
    platform.Get<platform::Gallery>().SavePicture(
        jpeg, ProductName(), name, [self](bool saved, const std::string& path) {
            if (saved) {
                engine::Log::Info("Colouring: the picture is saved as " + path);
            } else {
                engine::Log::Error("Colouring: the gallery did not save the picture");
            }
            if (!self) return;
            self->saved_ = saved;
            self->AfterSaveStep();
        });
    // Does nothing while a report is still due, or when the gallery's answer has already finished
    // the save, because saving_ is false by then.
    AfterSaveStep();
}

void ColoringActivityManager::AfterSaveStep() {
    // Both the flash and the gallery callback end here, and whichever comes last gets past this
    // test. Clearing saving_ allows the next save, also after a failed one, which just skips the
    // flight.
    if (!saving_ || !flashDone_ || !saved_.has_value()) return;
    saving_ = false;
    if (*saved_) StartFlight();
}

void ColoringActivityManager::StartFlight() {
    const engine::Ref<engine::RawImage> shown = PanelActive(Buffer1) ? Buffer1 : Buffer2;
    if (!shown || !SnapshotParentObject) return;
    const engine::RectTransform* from = engine::RectTransform::Of(shown->GetGameObject());
    engine::GameObject* copy = engine::RectTransform::CreateObject("Snapshot", SnapshotParentObject.Get());
    auto* rect = engine::RectTransform::Of(copy);
    // Makes the copy look as large as the shown page although their parents may be scaled
    // differently: a width of 800 at scale 0.5, under a parent at scale 1, becomes 400. The small
    // lower bound prevents a division by zero.
    rect->SetSizeDelta(from->Size() * std::abs(from->LossyScale().x / std::max(rect->LossyScale().x, 1e-6f)));
    rect->SetPosition(from->Position());
    auto* image = copy->AddComponent<engine::RawImage>();
    image->SetTexture(Duplicate);
    // The copy passes over the page and the buttons, so it must not catch their taps.
    image->SetRaycastTarget(false);
    auto* group = copy->AddComponent<engine::CanvasGroup>();
    rect->SetLocalScale({1, 1, 1});

    if (GalleryTransform) engine::UiTweens::Fade(GalleryTransform.Get(), 1.0f, Data::kGalleryFadeSeconds);
    // Without a gallery icon the target is the copy's own position, so it shrinks and fades on the
    // spot.
    const engine::Vector3 target = GalleryTransform ? GalleryTransform->GetTransform()->Position() : rect->Position();
    engine::TransformTweens::Scale(rect, Data::kFlightScale, Data::kFlightSeconds);
    engine::TransformTweens::Move(rect, target, Data::kFlightSeconds);
    engine::Ref<engine::GameObject> flying(copy);
    engine::Ref<ColoringActivityManager> self(this);
    // Scale, move and fade all last kFlightSeconds, so the end of the fade also marks the end of
    // the flight and the copy can be destroyed. That happens before the test of self, so the copy
    // is removed even if the manager has gone.
    engine::UiTweens::Fade(group, 0.0f, Data::kFlightSeconds).OnComplete([flying, self] {
        if (flying) engine::Object::Destroy(flying.Get());
        if (!self) return;
        if (self->GalleryTransform)
            engine::UiTweens::Fade(self->GalleryTransform.Get(), 0.0f, Data::kGalleryFadeSeconds);
        // The built-in text steps in both when the tag has no translation and, in the next line,
        // when the translation is empty.
        const std::string text = LocalizedText::GetLocalizedText(Data::kSavedTag).value_or(Data::kSavedText);
        UIToastNotification::TriggerToast(text.empty() ? Data::kSavedText : text, Data::kToastSeconds);
    });
}

void ColoringActivityManager::MainMenu() {
    if (AudController) AudController->TriggerAudio(Data::kClickTag);
    // Reached from the button and from the back handler registered in OnEnable, so both ways out
    // count the success and hide the banner.
    round_.Leave();
    if (auto* performance = PerformanceManager::Instance()) performance->IncrementSuccess(1);
    if (auto* ads = Ads::Instance()) ads->HideBanner();
}
