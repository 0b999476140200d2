/*
 * Prepares the two waits in Awake, then runs an endless coroutine from Start that toggles the
 * object.
 */
#include "ui/hints/ItemAnim.h"

#include "engine/core/GameObject.h"

void ItemAnim::Awake() {
    startWait_ = engine::Wait::Seconds(startDelay);
    repeatWait_ = engine::Wait::Seconds(repeatRate);
}

void ItemAnim::Start() { blinking_ = StartCoroutine(Blink()); }

engine::Routine ItemAnim::Blink() {
    // A copy is awaited, so the stored wait stays unused, as with the repeat wait on each round.
    engine::Wait first = startWait_;
    co_await first;
    while (true) {
        if (engine::GameObject* item = itemImage.Get()) item->SetActive(!item->ActiveSelf());
        engine::Wait next = repeatWait_;
        co_await next;
    }
}
