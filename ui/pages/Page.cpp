/*
 * Shows and hides a page by switching its root object's active flag, which IsActive reads back, so
 * no separate open state is kept.
 */
#include "ui/pages/Page.h"

namespace Kestrelwood::Common {

void Page::OnPageClosed() {
    if (engine::GameObject* root = _panelRoot.Get()) root->SetActive(false);
}

void Page::OnPageOpened() {
    if (engine::GameObject* root = _panelRoot.Get()) root->SetActive(true);
}

bool Page::IsActive() const {
    const engine::GameObject* root = _panelRoot.Get();
    return root && root->ActiveSelf();
}

bool Page::IsEqual(const Page* page) const { return page && page == this; }

}  // namespace Kestrelwood::Common
