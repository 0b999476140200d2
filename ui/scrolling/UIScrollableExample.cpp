/*
 * Start hands the list its template, numbers and callback and fills it before the delayed scroll
 * is started.
 */
#include "ui/scrolling/UIScrollableExample.h"

#include <string>
#include <vector>

#include "engine/core/Wait.h"
#include "engine/ui/Text.h"
#include "foundation/extensions/ComponentExtensions.h"

namespace {
constexpr double kScrollDelay = 3.0;
constexpr float kScrollTime = 3.0f;
}  // namespace

void UIScrollableExample::Start() {
    if (!scroll) return;
    std::vector<std::string> numbers;
    for (int i = 1; i <= ItemMax; ++i) numbers.push_back(std::to_string(i));
    scroll->SetPrefab(prefab.Get())
        .SetData(std::move(numbers))
        .SetFunction([](const std::any& data, int index, engine::GameObject* item) {
            // The type must match what SetData stored, a vector of strings; any other makes the
            // cast throw.
            const auto& texts = std::any_cast<const std::vector<std::string>&>(data);
            // Refresh passes a child's place under the content, which can lie beyond the data.
            if (index < 0 || index >= static_cast<int>(texts.size())) return;
            ComponentExtensions::SetText(item->GetComponentInChildren<engine::Text>(true),
                                         texts[static_cast<std::size_t>(index)]);
        });
    scroll->Initialize();
    if (doScroll) StartCoroutine(ScrollLater());
}

engine::Routine UIScrollableExample::ScrollLater() {
    co_await engine::Wait::Seconds(kScrollDelay);
    // Checked again because the list may have been destroyed during the wait.
    if (scroll) scroll->ScrollToIndex(ScrollTo, kScrollTime);
}
