/*
 * Turns scroll events into a pull length and runs a two-step refresh on it. A full pull during a
 * drag arms the handler; the first event after release that still shows a full pull raises the
 * refresh. LateUpdate then pins the content while both flags stand, and OnEndRefreshing clears
 * them.
 */
#include "ui/kit/ScrollHandler.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/IScrollable.h"

namespace Kestrelwood::UI {

void ScrollHandler::Awake() {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll || !scroll->Content()) {
        engine::Log::Error("ScrollHandler \"" + Name() + "\" has no scroll view with content: pulls are ignored");
        return;
    }
    // Where the content is held during a refresh: a rest of 0 and a pull length of 150 give y =
    // -150, exactly one full pull.
    _endPos = {scroll->Content()->AnchoredPosition().x, _initialPosition - _disstance};
    if (auto* scrollable = scroll->GetComponent<IScrollable>())
        _scrollView = dynamic_cast<engine::Component*>(scrollable);
    if (_disstance <= 0) {
        engine::Log::Error("ScrollHandler \"" + Name() + "\" has a pull length of " + std::to_string(_disstance) +
                           ": pulls never refresh");
    }
}

void ScrollHandler::OnEnable() {
    // Keeps the view subscribed to, so OnDisable removes the listener from that one even if
    // _scrollRect changes in between.
    listenedTo_ = _scrollRect;
    if (engine::ScrollRect* scroll = listenedTo_.Get())
        scroll->OnValueChanged().Add(this, &ScrollHandler::OnScrollValueChanged);
}

// Only this handler's listener goes: others on the same view keep theirs.
void ScrollHandler::OnDisable() {
    if (engine::ScrollRect* scroll = listenedTo_.Get())
        scroll->OnValueChanged().Remove(this, &ScrollHandler::OnScrollValueChanged);
    listenedTo_ = {};
}

void ScrollHandler::LateUpdate() {
    // A pull alone does not pin the content: the drag still moves it until the release starts the
    // refresh.
    if (!_isPulled || !_isRefreshing) return;
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (engine::RectTransform* content = scroll ? scroll->Content() : nullptr) content->SetAnchoredPosition(_endPos);
}

void ScrollHandler::OnEndRefreshing() {
    _isPulled = false;
    _isRefreshing = false;
    ShowRefreshingUI(false);
}

void ScrollHandler::OnScrollValueChanged(engine::Vector2) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    // Pulling down lowers y: a rest of 0 and y = -75 give a pull of 75.
    const float pull = _initialPosition - content->AnchoredPosition().y;
    if (pull < 0) return;
    OnPull(pull);
}

void ScrollHandler::OnPull(float pull) {
    if (_isRefreshing && std::fabs(pull) < 1) _isRefreshing = false;
    const bool dragging = IsDragging();
    if (_isPulled && dragging) return;
    // A pull length of zero or less would divide by zero; it never completes a pull.
    if (_disstance <= 0) return;
    // A pull of 75 over 150 gives 0.5 and stops at the next check; 150 gives 1 and goes on.
    _scrollValue = pull / _disstance;
    if (_scrollValue < 1) return;
    if (dragging) {
        _isPulled = true;
        ShowRefreshingUI(true);
    }
    // The held content reports the full pull again; a refresh already running is not started twice.
    if (_isPulled && !dragging && !_isRefreshing) {
        // Set before the event, so a listener that calls OnEndRefreshing at once is not overruled
        // afterwards.
        _isRefreshing = true;
        _onRefresh.Invoke();
    }
    _scrollValue = 0;
}

bool ScrollHandler::IsDragging() const {
    if (auto* scrollable = dynamic_cast<const IScrollable*>(_scrollView.Get())) return scrollable->IsScrolling();
    const engine::ScrollRect* scroll = _scrollRect.Get();
    return scroll && scroll->Dragging();
}

void ScrollHandler::ShowRefreshingUI(bool show) {
    if (engine::GameObject* ui = _refreshingUI.Get()) ui->SetActive(show);
}

}  // namespace Kestrelwood::UI
