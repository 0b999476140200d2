/*
 * Opens and closes pages while keeping their handles in one static stack. Adding and removing
 * first narrow the interface pointer to a Page and ignore anything that is not one. A page's open
 * and close callbacks may change the stack themselves, so the code works from copies, or searches
 * again, after running one.
 */
#include "ui/pages/PageStacker.h"

#include <algorithm>

namespace Kestrelwood::Common {

namespace {

constexpr std::size_t kInitialCapacity = 10;

Page* AsPage(IPage* page) { return dynamic_cast<Page*>(page); }

}  // namespace

std::vector<engine::Ref<Page>> PageStacker::MakeStack() {
    std::vector<engine::Ref<Page>> stack;
    stack.reserve(kInitialCapacity);
    return stack;
}

std::vector<Page*> PageStacker::Pages() {
    std::vector<Page*> pages;
    pages.reserve(pages_.size());
    for (const auto& entry : pages_) pages.push_back(entry.Get());
    return pages;
}

void PageStacker::AddPage(IPage* newPage) {
    Page* page = AsPage(newPage);
    if (!page) return;
    Page* top = pages_.empty() ? nullptr : pages_.back().Get();
    // The old top is closed before the search below, so the search sees any change its callback
    // made to the stack.
    if (page->CanHidePreviousPanel() && top && top->IsActive()) top->OnPageClosed();
    if (page->IsStackable()) {
        const auto found = std::find_if(pages_.begin(), pages_.end(),
                                        [page](const engine::Ref<Page>& entry) { return page->IsEqual(entry.Get()); });
        if (found == pages_.end()) {
            pages_.emplace_back(page);
        } else {
            // With A, B, C on the stack, adding A gives from 0 and to 2: B and C are removed,
            // closed if still open, and A stays.
            RemoveRange(static_cast<std::size_t>(found - pages_.begin()), pages_.size() - 1);
        }
        currentPage = page;
    }
    // A page that is not stackable arrives here with the stack and currentPage untouched.
    if (!page->IsActive()) page->OnPageOpened();
}

void PageStacker::RemoveRange(std::size_t from, std::size_t to) {
    // Equal bounds mean the page is already on top, so there is nothing to unwind.
    if (from >= to || to >= pages_.size()) return;
    // Closing a page runs its own code, which may touch the stack: close from a copy, then remove what
    // is still there of the range.
    const std::vector<engine::Ref<Page>> above(pages_.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                                               pages_.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    for (const auto& entry : above) {
        if (Page* page = entry.Get(); page && page->IsActive()) page->OnPageClosed();
    }
    // The callbacks may have shortened the stack, so the end is cut to its present size before
    // erasing.
    const std::size_t end = std::min(to + 1, pages_.size());
    if (from + 1 < end) {
        pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                     pages_.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

void PageStacker::RemovePage(IPage* oldPage) {
    Page* page = AsPage(oldPage);
    if (!page) return;
    const auto IsThePage = [page](const engine::Ref<Page>& entry) { return page->IsEqual(entry.Get()); };
    const auto found = std::find_if(pages_.begin(), pages_.end(), IsThePage);
    engine::Ref<Page> below;
    if (found != pages_.end() && found != pages_.begin()) {
        // Copied out before the page below opens, because its callback may change the stack and
        // leave found dangling.
        below = *(found - 1);
        if (Page* opened = below.Get(); opened && !opened->IsActive()) opened->OnPageOpened();
    }
    if (page->IsStackable()) {
        // For a page at the bottom, or not on the stack, below is still empty, and so currentPage
        // becomes empty.
        currentPage = below;
        // Searched again: opening the page below may have changed the stack.
        if (const auto again = std::find_if(pages_.begin(), pages_.end(), IsThePage); again != pages_.end()) {
            pages_.erase(again);
        }
    }
    if (page->IsActive()) page->OnPageClosed();
}

void PageStacker::Refresh() {
    const std::vector<engine::Ref<Page>> stack = pages_;
    for (const auto& entry : stack) {
        if (Page* page = entry.Get(); page && page->IsActive()) page->OnPageClosed();
    }
    // This also drops pages that the close callbacks pushed during the loop.
    pages_.clear();
}

}  // namespace Kestrelwood::Common
