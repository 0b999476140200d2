/*
 * Keeps a copy of the data, an item template and a fill callback, and turns them into one child
 * object per element. Initialize and UpdateData both go through Rebuild, whose steps are virtual
 * so that a variant can check, clear or fill in its own way. Refresh reruns the callback on the
 * existing children. Scrolling and sizing both read the item pitch in _elementWidth and
 * _elementHeight, which CalculateContentHolder stores.
 */
#include "ui/scrolling/UIScrollable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "ui/utilities/DelegatesExtensions.h"

UIScrollable& UIScrollable::SetPrefab(engine::GameObject* prefab) {
    // A null prefab clears the template, after which a rebuild empties the list and makes no
    // items.
    _prefab = prefab ? engine::RectTransform::Of(prefab) : nullptr;
    return *this;
}

UIScrollable& UIScrollable::SetFunction(Function functionToApply) {
    _functionToApply = std::move(functionToApply);
    return *this;
}

// The callback runs before this returns, when the items already exist. The result is true even if
// the checks logged an error.
bool UIScrollable::Initialize(std::function<void()> onInitDone) {
    Rebuild();
    DelegatesExtensions::SafeInvoke(onInitDone);
    return true;
}

// The checks only log and do not stop the rebuild. Clearing must come before filling, or the new
// items would join the old ones.
void UIScrollable::Rebuild() {
    DoNullChecks();
    ClearContent();
    PopulateContent();
}

void UIScrollable::Refresh() {
    engine::GameObject* parent = ContentObject();
    if (!parent) return;
    std::vector<engine::Transform*> children = parent->GetTransform()->Children();
    // The index is the child's place under the content, not its entry in _objList, so an object
    // put there by other means gets the callback too.
    EnumeratorExtensions::Each(children, [this](engine::Transform* child, int index) {
        DelegatesExtensions::SafeInvoke(_functionToApply, _data, index, child->GetGameObject());
    });
}

// Finds the scroll view or adds one, then caches it; callers use the result without a null check.
engine::ScrollRect* UIScrollable::GetScrollRect() {
    if (_scrollRect) return _scrollRect.Get();
    engine::ScrollRect* scroll = GetComponent<engine::ScrollRect>();
    if (!scroll) scroll = GetGameObject()->AddComponent<engine::ScrollRect>();
    _scrollRect = scroll;
    return scroll;
}

engine::GameObject* UIScrollable::ContentObject() {
    engine::RectTransform* content = GetScrollRect()->Content();
    return content ? content->GetGameObject() : nullptr;
}

engine::HorizontalOrVerticalLayoutGroup* UIScrollable::ContentLayout() {
    engine::RectTransform* content = GetScrollRect()->Content();
    return content ? content->GetGameObject()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>() : nullptr;
}

bool UIScrollable::IsVertical() { return GetScrollRect()->Vertical(); }

engine::RectTransform* UIScrollable::ViewportRect() {
    engine::ScrollRect* scroll = GetScrollRect();
    if (engine::RectTransform* viewport = scroll->Viewport()) return viewport;
    return engine::RectTransform::Of(GetGameObject());
}

// Reports only the first thing missing, and reaches the fitter only when the template, content and
// layout are all there.
void UIScrollable::DoNullChecks() {
    engine::RectTransform* content = GetScrollRect()->Content();
    if (!_prefab) {
        engine::Log::Error("Prefab not set");
    } else if (!content) {
        engine::Log::Error("container not set");
    } else if (!ContentLayout()) {
        engine::Log::Error("Layout Group Not Set");
    } else if (auto* fitter = content->GetGameObject()->GetComponent<engine::ContentSizeFitter>()) {
        // A size fitter sets the content's size by itself and would compete with the size written
        // by SetViewPortSize.
        engine::Object::Destroy(fitter);
    }
}

void UIScrollable::ClearContent() {
    if (engine::GameObject* parent = ContentObject()) ComponentExtensions::DestroyChildren(parent);
    // The references go together with their objects, so GetContents does not list items of an
    // earlier fill.
    _objList.clear();
    // Leftover scrolling speed would otherwise carry over to the new content.
    GetScrollRect()->StopMovement();
}

void UIScrollable::PopulateContent() { PopulateUnder(ContentObject()); }

void UIScrollable::PopulateUnder(engine::GameObject* parent) {
    // Without a template or a place for the items the checks have said so; copies at the scene's root
    // would only litter it.
    if (!parent || !_prefab) return;
    for (int index = 0; index < _totalGameobjects; ++index) {
        engine::GameObject* item = ComponentExtensions::AddChild(parent, _prefab->GetGameObject());
        // A skipped item leaves no gap in _objList, so the entries after it sit one place lower
        // than their index.
        if (!item) continue;
        // While the callback runs, the item is not yet in _objList, and the name set afterwards
        // replaces any name the callback gives it.
        DelegatesExtensions::SafeInvoke(_functionToApply, _data, index, item);
        item->SetName(std::to_string(index));
        _objList.emplace_back(engine::RectTransform::Of(item));
    }
}

// The pitch is the distance from one item's start to the next: a size of 100 with a spacing of 10
// gives 110. Without a template only the spacing is left.
void UIScrollable::CalculateContentHolder() {
    auto* layout = ContentLayout();
    const float spacing = layout ? layout->Spacing() : 0.0f;
    const engine::Vector2 size = _prefab ? _prefab->Size() : engine::Vector2{};
    _elementWidth = size.x + spacing;
    _elementHeight = size.y + spacing;
}

void UIScrollable::SetViewPortSize() {
    engine::RectTransform* content = GetScrollRect()->Content();
    if (!content) return;
    const engine::Vector2 viewport = ViewportRect()->SizeDelta();
    if (IsVertical()) {
        // The anchors are set first because a size delta is measured against them.
        ComponentExtensions::SetAnchor(content, AnchorPresets::HorStretchTop, 0, 0);
        content->SetSizeDelta({viewport.x, _elementHeight * static_cast<float>(_totalGameobjects)});
    } else {
        ComponentExtensions::SetAnchor(content, AnchorPresets::VertStretchLeft, 0, 0);
        content->SetSizeDelta({_elementWidth * static_cast<float>(_totalGameobjects), viewport.y});
    }
    if (auto* layout = ContentLayout()) layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
}

// A negative index is ignored, while one past the end is not refused but held back by the clamp on
// the offset.
void UIScrollable::ScrollToIndex(int index, float maxDuration) {
    if (index < 0) return;
    engine::ScrollRect* scroll = GetScrollRect();
    engine::RectTransform* content = scroll->Content();
    if (!content) {
        engine::Log::Error("container not set");
        return;
    }
    // Both the view's own movement and an earlier scroll tween have to end, or they would move the
    // content against the new tween.
    scroll->StopMovement();
    engine::TweenManager::Current().KillTarget(content);
    engine::Log::AppError("SCROLLING THE MAIN CONTENT TO INDEX" + std::to_string(index));

    const bool vertical = IsVertical();
    const int axis = vertical ? 1 : 0;
    const float pitch = vertical ? _elementHeight : _elementWidth;
    const float view = axis == 0 ? ViewportRect()->Size().x : ViewportRect()->Size().y;
    // For example, with pitch 100, view 400 and length 1000, index 5 has its centre at 550 and
    // gives an offset of 350. Index 0 gives -150, raised to 0, and index 20 gives 1850, lowered to
    // 800.
    const float length = axis == 0 ? content->SizeDelta().x : content->SizeDelta().y;
    // The last item may come up to half a viewport from the content's end; content shorter than that
    // stays at its start.
    const float offset = std::clamp(pitch * (static_cast<float>(index) + 0.5f) - view * 0.5f, 0.0f,
                                    std::max(0.0f, length - view * 0.5f));
    // A vertical list's content moves up to show later items, a horizontal one left.
    const float target = vertical ? offset : -offset;
    // Duration grows with distance: going from 0 to 350 in a length of 1000 with a maxDuration of
    // 3 takes 1.05 seconds.
    const float current = axis == 0 ? content->AnchoredPosition().x : content->AnchoredPosition().y;
    // An empty content has no length to scale by: it is already where it can be.
    const double duration = length > 0.0f ? std::fabs(current - target) * maxDuration / length : 0.0;
    auto tween = vertical ? engine::UiTweens::AnchorPosY(content, target, duration)
                          : engine::UiTweens::AnchorPosX(content, target, duration);
    // Tagging the tween with the content is what lets KillTarget find it on the next call.
    tween.SetEase(engine::Ease::InOutSine).SetTarget(content);
}

void UIScrollable::OnBeginDrag(engine::PointerEventData& /*eventData*/) { OnDragStarted(); }
