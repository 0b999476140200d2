/*
 * Lays child pages out along one axis and slides them all by a common shift when one is to be
 * shown. Start places them through OrderPages; BringPageToView then works from wherever the pages
 * stand. Both do nothing when PageSize returns 0.
 */
#include "ui/paging/UIPagination.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void UIPagination::Start() { OrderPages(); }

float UIPagination::PageSize() const {
    const engine::CanvasScaler* scaler = canvasScaler.Get();
    const float size =
        scaler ? (IsHorizontal ? scaler->ReferenceResolution().x : scaler->ReferenceResolution().y) : 0.0f;
    if (size <= 0.0f) engine::Log::Error("UIPagination on \"" + GetGameObject()->Name() + "\" has no page size");
    return size;
}

void UIPagination::OrderPages() {
    const float size = PageSize();
    if (size <= 0.0f) return;
    const auto& children = GetTransform()->Children();
    const int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i) {
        // Walks the children from last to first: with three pages of size 1080, child 2 sits at 0,
        // child 1 at 1080 and child 0 at 2160. A child without a RectTransform is skipped, but its
        // slot stays empty.
        auto* page = engine::RectTransform::Of(children[static_cast<std::size_t>(count - 1 - i)]->GetGameObject());
        if (!page) continue;
        const float offset = size * static_cast<float>(i);
        page->SetAnchoredPosition(IsHorizontal ? engine::Vector2{offset, 0.0f} : engine::Vector2{0.0f, offset});
    }
}

void UIPagination::BringPageToView(engine::RectTransform* page) {
    if (!page) return;
    const float size = PageSize();
    if (size <= 0.0f) return;
    // k pages of `size` each: the page's own offset from the origin.
    const engine::Vector2 at = page->AnchoredPosition();
    // With size 1080, a page at 2160 gives k = 2 and a shift of 2160. k need not be whole: a page
    // caught mid-slide at 540 gives 0.5 and still ends at 0.
    const float k = (IsHorizontal ? at.x : at.y) / size;
    const float shift = k * size;
    for (engine::Transform* child : GetTransform()->Children()) {
        auto* rect = engine::RectTransform::Of(child->GetGameObject());
        if (!rect) continue;
        // A slide still running would fight this one for the page; this one decides where pages end.
        engine::TweenManager::Current().KillTarget(dynamic_cast<const void*>(rect));
        const engine::Vector2 from = rect->AnchoredPosition();
        const engine::Vector2 to =
            IsHorizontal ? engine::Vector2{from.x - shift, from.y} : engine::Vector2{from.x, from.y - shift};
        // The callbacks hold a Ref, so a group destroyed during the slide is skipped. A page
        // without a group slides with its input left on.
        engine::Ref<engine::CanvasGroup> group(child->GetGameObject()->GetComponent<engine::CanvasGroup>());
        engine::UiTweens::AnchorPos(rect, to, PageSlideSpeed)
            .OnStart([group] {
                if (engine::CanvasGroup* g = group.Get()) g->SetInteractable(false);
            })
            .OnComplete([group] {
                if (engine::CanvasGroup* g = group.Get()) g->SetInteractable(true);
            });
    }
}
