#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/events/IBeginDragHandler.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IEndDragHandler.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

// A book of page pictures whose pages turn with a curl: dragged from the right half the right page bends
// over the spine after the finger, dragged from the left half the left page bends back. On release a page
// past half way completes its turn, else it falls back; a completed turn raises OnFlipWithNextPage. The
// bent page is drawn as strips of the renderer's textured geometry, front picture or back picture by which
// side of each strip faces the reader, shaded by its slope. Button turns drive the same drag and release.
// Pages: entry 0 shows on the right of the closed cover; `currentPage` (even) is the right page of the
// spread on show, entry currentPage - 1 its left; where the list has no entry the background shows.
class PageCurlBook : public engine::Graphic,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    enum class Turn { None, Forward, Back };
    static constexpr int kStrips = 28;
    static constexpr float kSettleSeconds = 0.35f;

    std::vector<engine::SpritePtr> bookPages;
    engine::SpritePtr background;
    // The left side of the closed book.
    engine::SpritePtr LeftNext;
    int currentPage = 0;
    bool interactable = true;
    // A button turn holds the book to its own drag.
    bool forceStopTween = false;
    // (next page, page sound, highlighting allowed) after every completed turn.
    engine::Event<int, bool, bool> OnFlipWithNextPage;

    PageCurlBook();
    int TotalPageCount() const { return static_cast<int>(bookPages.size()); }
    engine::SpritePtr RightPage(int page) const;
    engine::SpritePtr LeftPage(int page) const;

    // Points in the book's local space (its centre is the spine's middle).
    void DragRightPageToPoint(engine::Vector2 point);
    void DragLeftPageToPoint(engine::Vector2 point);
    void UpdateBookRTLToPoint(engine::Vector2 point);
    void UpdateBookLTRToPoint(engine::Vector2 point);
    void ReleasePage();
    void Clear();

    Turn TurnUnderWay() const { return turn_; }
    // 0 flat where it started, 1 flat on the other side.
    float Progress() const { return progress_; }
    // The bend of the strip at `u` (0 at the spine, 1 at the edge) for a turn `progress` along, in radians.
    static float BendAngle(float u, float progress);

    void DrawWith(engine::DrawContext& context, const engine::Color& color) const override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    float PageWidth() const;
    void FollowPoint(engine::Vector2 point);
    void DrawPage(engine::DrawContext& context, const engine::SpritePtr& page, bool left,
                  const engine::Color& color) const;
    void DrawTurningSheet(engine::DrawContext& context, const engine::Color& color) const;
    engine::Vector2 LocalPoint(const engine::PointerEventData& eventData) const;

    Turn turn_ = Turn::None;
    float progress_ = 0;
    bool released_ = false;
    bool completes_ = false;
    bool userDrag_ = false;
};
