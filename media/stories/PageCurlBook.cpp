/*
 * Shows an open book two pages at a time and turns one sheet after the pointer. `currentPage` is
 * the index of the right page, the left one being the page before it, so a full turn moves it by
 * 2. A drag sets the direction in `turn_` and the way covered, 0 to 1, in `progress_`; the release
 * decides whether the turn completes, and Update then runs it to that end. Drawing reads the same
 * fields and changes none.
 */
#include "media/stories/PageCurlBook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "engine/events/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

constexpr float kPi = std::numbers::pi_v<float>;

Rect Part(const engine::Sprite& sprite, float from, float to) {
    const Rect& r = sprite.TextureRect();
    return {r.x + r.width * from, r.y, r.width * (to - from), r.height};
}

}  // namespace

// A released page settles in Update, so the book needs its frame calls.
PageCurlBook::PageCurlBook() { SetReceivesFrameCalls(true); }

engine::SpritePtr PageCurlBook::RightPage(int page) const {
    return page >= 0 && page < TotalPageCount() ? bookPages[page] : background;
}

engine::SpritePtr PageCurlBook::LeftPage(int page) const {
    // The first spread has no page before it and shows LeftNext on the left; beyond the last page
    // both sides fall back to `background`.
    if (page <= 0) return LeftNext;
    return page - 1 < TotalPageCount() ? bookPages[page - 1] : background;
}

float PageCurlBook::PageWidth() const {
    const auto* rect = GetRectTransform();
    // Without a rect the width is 1, which gives FollowPoint something to divide by.
    return rect ? rect->GetRect().width / 2 : 1.0f;
}

float PageCurlBook::BendAngle(float u, float progress) {
    // The edge leads and the spine follows, so the sheet bends while it turns and lies flat at either end.
    const float lead = 0.45f * std::sin(kPi * progress) * u;
    // Halfway through, the spine stands at 90 degrees and the outer edge, at 0.5 + 0.45, already
    // at 171. The clamp stops the edge at 180 degrees while the spine catches up.
    return kPi * std::clamp(progress + lead, 0.0f, 1.0f);
}

void PageCurlBook::DragRightPageToPoint(Vector2 point) {
    // A refused turn leaves `turn_` as it was, which is how OnBeginDrag learns that there is no
    // sheet to turn.
    if (currentPage >= TotalPageCount()) return;
    turn_ = Turn::Forward;
    released_ = false;
    FollowPoint(point);
}

void PageCurlBook::DragLeftPageToPoint(Vector2 point) {
    if (currentPage <= 0) return;
    turn_ = Turn::Back;
    released_ = false;
    FollowPoint(point);
}

void PageCurlBook::UpdateBookRTLToPoint(Vector2 point) {
    // Once released, the sheet belongs to Update and no longer follows the pointer.
    if (turn_ == Turn::Forward && !released_) FollowPoint(point);
}

void PageCurlBook::UpdateBookLTRToPoint(Vector2 point) {
    if (turn_ == Turn::Back && !released_) FollowPoint(point);
}

void PageCurlBook::FollowPoint(Vector2 point) {
    const float width = PageWidth();
    // Points are measured from the spine. With pages 400 wide, a forward turn held at x 200 has
    // gone 200 of 800, so 0.25; the spine is 0.5 and the far edge 1. A back turn mirrors this, and
    // the height of the pointer plays no part.
    const float x = turn_ == Turn::Forward ? width - point.x : point.x + width;
    progress_ = std::clamp(x / (2 * width), 0.0f, 1.0f);
}

void PageCurlBook::ReleasePage() {
    if (turn_ == Turn::None) return;
    released_ = true;
    completes_ = progress_ >= 0.5f;
}

// A drag still held at this moment has no further effect, since OnDrag and ReleasePage find no
// turn.
void PageCurlBook::Clear() {
    bookPages.clear();
    background = LeftNext = nullptr;
    currentPage = 0;
    turn_ = Turn::None;
    progress_ = 0;
}

void PageCurlBook::Update() {
    if (turn_ == Turn::None || !released_) return;
    // kSettleSeconds is the time for the whole way, so a page let go at 0.75 needs a quarter of it
    // to land.
    const float step = static_cast<float>(engine::Time::DeltaTime()) / kSettleSeconds;
    progress_ = std::clamp(progress_ + (completes_ ? step : -step), 0.0f, 1.0f);
    if (progress_ > 0.0f && progress_ < 1.0f) return;
    // The turn is cleared before the event goes out, so a listener finds the book at rest on its
    // new spread.
    const Turn done = turn_;
    turn_ = Turn::None;
    progress_ = 0;
    // A sheet that falls back changes no page and reports nothing.
    if (!completes_) return;
    currentPage += done == Turn::Forward ? 2 : -2;
    // The number passed on is the spread after the new one in the same direction: turning from 0
    // to 2 reports 4, turning back from 2 to 0 reports -2. Listeners must expect values outside
    // the book.
    OnFlipWithNextPage.Invoke(currentPage + (done == Turn::Forward ? 2 : -2), true, true);
}

Vector2 PageCurlBook::LocalPoint(const engine::PointerEventData& eventData) const {
    return engine::RectTransform::ScreenPointToLocalPoint(*GetRectTransform(), eventData.position,
                                                          eventData.pressEventCamera.Get());
}

void PageCurlBook::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!interactable || forceStopTween || turn_ != Turn::None) return;
    // The side is chosen by where the press began, so a pointer that has crossed the spine since
    // then still turns the page it pressed.
    const Vector2 at = engine::RectTransform::ScreenPointToLocalPoint(*GetRectTransform(), eventData.pressPosition,
                                                                      eventData.pressEventCamera.Get());
    userDrag_ = true;
    if (at.x >= 0) {
        DragRightPageToPoint(at);
    } else {
        DragLeftPageToPoint(at);
    }
    if (turn_ == Turn::None)
        userDrag_ = false;
    else
        FollowPoint(LocalPoint(eventData));
}

void PageCurlBook::OnDrag(engine::PointerEventData& eventData) {
    if (!userDrag_ || forceStopTween) return;
    if (turn_ == Turn::Forward) UpdateBookRTLToPoint(LocalPoint(eventData));
    if (turn_ == Turn::Back) UpdateBookLTRToPoint(LocalPoint(eventData));
}

void PageCurlBook::OnEndDrag(engine::PointerEventData&) {
    if (!userDrag_) return;
    userDrag_ = false;
    ReleasePage();
}

void PageCurlBook::DrawPage(engine::DrawContext& context, const engine::SpritePtr& page, bool left,
                            const Color& color) const {
    if (!page || !page->GetTexture()) return;
    const Rect r = GetRectTransform()->GetRect();
    const Rect area =
        left ? Rect{r.x, r.y, r.width / 2, r.height} : Rect{r.x + r.width / 2, r.y, r.width / 2, r.height};
    DrawArea(context, *page->GetTexture(), page->TextureRect(), *GetRectTransform(), area, color);
}

void PageCurlBook::DrawTurningSheet(engine::DrawContext& context, const Color& color) const {
    const bool forward = turn_ == Turn::Forward;
    // Front and back are the two sides of one sheet: forward from 2 they are pages 2 and 3, back
    // from 2 they are pages 1 and 0.
    const engine::SpritePtr front = forward ? RightPage(currentPage) : LeftPage(currentPage);
    const engine::SpritePtr back = forward ? LeftPage(currentPage + 2) : RightPage(currentPage - 2);
    const Rect r = GetRectTransform()->GetRect();
    const float width = r.width / 2, half = r.height / 2, spine = r.x + width, middle = r.y + half;
    const engine::Affine2D m = GetRectTransform()->LocalToWorldMatrix();
    const float side = forward ? 1.0f : -1.0f;
    float x0 = 0, angle0 = BendAngle(0, progress_);
    // The sheet is drawn as upright strips from the spine outwards, each starting at the position
    // and angle where the last one ended.
    for (int i = 0; i < kStrips; ++i) {
        const float u0 = static_cast<float>(i) / kStrips, u1 = static_cast<float>(i + 1) / kStrips;
        const float angle1 = BendAngle(u1, progress_);
        // The cosine is the strip's width as seen from above: full when flat, none when upright,
        // and negative past 90 degrees, where the sheet folds back over the spine.
        const float x1 = x0 + width * (u1 - u0) * std::cos((angle0 + angle1) / 2);
        // A lifted strip comes nearer the reader and shows a little taller.
        const float lift0 = 1 + 0.07f * std::sin(angle0), lift1 = 1 + 0.07f * std::sin(angle1);
        const bool facing = std::cos((angle0 + angle1) / 2) >= 0;
        const engine::SpritePtr& picture = facing ? front : back;
        if (picture && picture->GetTexture()) {
            // u runs from the spine: the right page's texture from its left edge, the left page's from its right.
            const bool fromLeftEdge = forward == facing;
            const Rect source = fromLeftEdge ? Part(*picture, u0, u1) : Part(*picture, 1 - u1, 1 - u0);
            // An upright strip is darkened to 0.65 of its colour, a flat one not at all.
            const float shade = 1.0f - 0.35f * std::abs(std::sin((angle0 + angle1) / 2));
            const Color tint{color.r * shade, color.g * shade, color.b * shade, color.a};
            const float a = spine + side * x0, b = spine + side * x1;
            // Corners counter-clockwise from the bottom-left of the texture region.
            const float left = fromLeftEdge ? a : b, right = fromLeftEdge ? b : a;
            const float liftLeft = fromLeftEdge ? lift0 : lift1, liftRight = fromLeftEdge ? lift1 : lift0;
            const Vector2 corners[4] = {
                m.Point(Vector2{left, middle - half * liftLeft}), m.Point(Vector2{right, middle - half * liftRight}),
                m.Point(Vector2{right, middle + half * liftRight}), m.Point(Vector2{left, middle + half * liftLeft})};
            context.DrawTextureQuad(*picture->GetTexture(), source, corners, tint);
        }
        // Carried on even when a strip had no picture, or the next one would start in the wrong
        // place.
        x0 = x1;
        angle0 = angle1;
    }
}

void PageCurlBook::DrawWith(engine::DrawContext& context, const Color& color) const {
    switch (turn_) {
        case Turn::None:
            DrawPage(context, LeftPage(currentPage), true, color);
            DrawPage(context, RightPage(currentPage), false, color);
            return;
        case Turn::Forward:
            // The left page stays until the sheet lands on it, while the right side already shows
            // the next spread: forward from 0, page 2 lies under the sheet of pages 0 and 1.
            DrawPage(context, LeftPage(currentPage), true, color);
            DrawPage(context, RightPage(currentPage + 2), false, color);
            break;
        case Turn::Back:
            DrawPage(context, LeftPage(currentPage - 2), true, color);
            DrawPage(context, RightPage(currentPage), false, color);
            break;
    }
    // The sheet comes last, so it covers the resting pages.
    DrawTurningSheet(context, color);
}
