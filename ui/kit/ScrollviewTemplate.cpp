/*
 * Subscribes to the handler while enabled and answers each refresh with a coroutine that waits and
 * then calls OnEndRefreshing, which releases the held content.
 */
#include "ui/kit/ScrollviewTemplate.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"

namespace Kestrelwood::UI {

void ScrollviewTemplate::OnRefreshCallback() { engine::Log::AppInfo("OnRefresh called."); }

void ScrollviewTemplate::OnEnable() {
    listenedTo_ = _scrollHandler;
    if (ScrollHandler* handler = listenedTo_.Get()) handler->OnRefresh().Add(this, &ScrollviewTemplate::RefreshItems);
}

// Only this listener goes: what the scene wired to the handler stays.
void ScrollviewTemplate::OnDisable() {
    if (ScrollHandler* handler = listenedTo_.Get())
        handler->OnRefresh().Remove(this, &ScrollviewTemplate::RefreshItems);
    listenedTo_ = {};
}

void ScrollviewTemplate::RefreshItems() { StartCoroutine(EndRefreshingLater()); }

engine::Routine ScrollviewTemplate::EndRefreshingLater() {
    co_await engine::Wait::Realtime(kRefreshSeconds);
    // Looked up after the wait, as the handler may be gone by then; listenedTo_ would not do,
    // since OnDisable empties it.
    if (ScrollHandler* handler = _scrollHandler.Get()) handler->OnEndRefreshing();
}

}  // namespace Kestrelwood::UI
