#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "ui/pages/IPage.h"
#include "ui/pages/Page.h"

namespace Kestrelwood::Common {

// The one page stack of the run, bottom first. Adding a page closes the open top page (when the new page
// hides its predecessor); a stackable page is pushed, or, when it is already on the stack, the stack is
// unwound down to it. Removing a page opens the page below it before closing it; pages above stay.
// Entries are weak handles: a page that has gone is skipped, never called.
class PageStacker {
public:
    // The stackable page last added; after RemovePage of a stackable page, the one that was below it.
    static inline engine::Ref<Page> currentPage;

    static void AddPage(IPage* page);
    static void RemovePage(IPage* page);
    // Closes every open page on the stack, bottom first, and empties it; currentPage stays.
    static void Refresh();

    // The stack, bottom first; nullptr for a page that has gone.
    static std::vector<Page*> Pages();

private:
    // Closes the open pages at from + 1 .. to, in rising order, and removes them; the page at from stays.
    static void RemoveRange(std::size_t from, std::size_t to);
    static std::vector<engine::Ref<Page>> MakeStack();

    static inline std::vector<engine::Ref<Page>> pages_ = MakeStack();
    // The stack of one run.
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(currentPage, pages_);
};

}  // namespace Kestrelwood::Common
