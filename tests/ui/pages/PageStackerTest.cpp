/*
 * Drives PageStacker with short scripts and compares three results: the journal of openings and
 * closings, the stack from the bottom up, and the current page. The fixture makes one set of
 * pages, Run turns each script word into a call, and Stack and Current turn the static state back
 * into text. Since that state is shared, a case resets it before its setup and clears the journal
 * before its action.
 */
#include "ui/pages/PageStacker.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "JournalPage.h"
#include "WorldTest.h"

namespace {

using Kestrelwood::Common::Page;
using Kestrelwood::Common::PageStacker;
using testsupport::JournalPage;

// Puts one space between words and none at the ends, so an empty list gives "" and matches the
// empty journal and stack strings in the case table.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// Pages A, B, C hide the page below them; K1 and K2 leave it open; N is not stackable.
class PageStackerTest : public testsupport::WorldTest {
public:
    PageStackerTest() {
        for (const char* label : {"A", "B", "C"}) pages[label] = JournalPage::Make(journal, label);
        for (const char* label : {"K1", "K2"}) pages[label] = JournalPage::Make(journal, label, false);
        pages["N"] = JournalPage::Make(journal, "N", true, false);
    }
    ~PageStackerTest() override {
        // The stack is static; a later test in this process must not see these pages.
        PageStacker::Refresh();
        // Refresh empties the stack but leaves the current page as it was, so this has to be
        // cleared separately.
        PageStacker::currentPage = nullptr;
    }

    // "+X" adds page X, "-X" removes it, "R" refreshes the stack, "oX" opens X's root by hand.
    void Run(const std::string& script) {
        std::istringstream words(script);
        for (std::string word; words >> word;) {
            if (word == "R") {
                PageStacker::Refresh();
                continue;
            }
            // The label is what follows the first character, so "+K1" gives "K1"; at() throws on
            // an unknown label instead of adding a null page.
            JournalPage* page = pages.at(word.substr(1));
            if (word[0] == '+') PageStacker::AddPage(page);
            if (word[0] == '-') PageStacker::RemovePage(page);
            // Switches the root on without the stacker or the journal taking part, which gives an
            // open page that is not on the stack.
            if (word[0] == 'o') page->PanelRoot()->SetActive(true);
        }
    }
    std::string Stack() const {
        std::vector<std::string> labels;
        // An entry whose page was destroyed reads as null and is shown as "gone". The cast holds
        // because the pages these tests put on the stack are all JournalPages.
        for (Page* page : PageStacker::Pages())
            labels.push_back(page ? static_cast<JournalPage*>(page)->Label() : "gone");
        return Joined(labels);
    }
    std::string Current() const {
        auto* page = static_cast<JournalPage*>(PageStacker::currentPage.Get());
        return page ? page->Label() : "none";
    }

    std::vector<std::string> journal;
    std::map<std::string, JournalPage*> pages;
};

TEST_F(PageStackerTest, PushPopAndUnwindInTheOrderOfTheRules) {
    struct Case {
        const char* name;
        const char* setup;
        const char* action;
        const char* journal;  // what the action opened (+) and closed (-), in order
        const char* stack;    // bottom first
        const char* current;
    };
    // In "+A +B +C" then "-B", B was already closed when C was pushed, so the journal has only
    // "A+"; C keeps its place on the stack, yet the current page becomes A. The current page is
    // therefore not simply the top of the stack, and each row states both.
    const Case cases[] = {
        {"pushing hides each previous page", "", "+A +B +C", "A+ A- B+ B- C+", "A B C", "C"},
        {"re-adding the open top closes and reopens it", "+A +B", "+B", "B- B+", "A B", "B"},
        {"adding a lower page unwinds to it", "+A +B +C", "+B", "C- B+", "A B", "B"},
        {"adding the bottom page closes every open page above it", "+A +K1 +K2", "+A", "K2- K1-", "A", "A"},
        {"a page that keeps its predecessor leaves it open", "+A", "+K1", "K1+", "A K1", "K1"},
        {"a non-stackable page closes the top but stays off the stack", "+A +B", "+N", "B- N+", "A B", "B"},
        {"removing the top opens the page below before closing it", "+A +B", "-B", "A+ B-", "A", "A"},
        {"removing a middle page opens the one below, the ones above stay", "+A +B +C", "-B", "A+", "A C", "A"},
        {"removing the bottom page empties the current page", "+A", "-A", "A-", "", "none"},
        {"removing a stackable page not on the stack", "+A oB", "-B", "B-", "A", "none"},
        {"removing a non-stackable page leaves stack and current page", "+A +N", "-N", "N-", "A", "A"},
        {"refresh closes the open pages bottom first and keeps the current page", "+A +K1", "R", "A- K1-", "", "K1"},
        {"adding after a refresh starts a new stack", "+A +B R", "+B", "B+", "B", "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run("R");
        PageStacker::currentPage = nullptr;
        // Page N and pages opened with "o" are not on the stack, so the roots are switched off
        // directly to start every case with closed pages.
        for (auto& [label, page] : pages) page->PanelRoot()->SetActive(false);
        Run(c.setup);
        // Drops what the setup wrote, so that only the action's entries are compared.
        journal.clear();
        Run(c.action);
        EXPECT_EQ(Joined(journal), c.journal);
        EXPECT_EQ(Stack(), c.stack);
        EXPECT_EQ(Current(), c.current);
    }
}

TEST_F(PageStackerTest, AMissingPageOrOneThatIsNoPageChangesNothing) {
    // An IPage that is not a Page: AddPage and RemovePage accept the pointer, but must leave the
    // stack alone.
    struct NotAPage : Kestrelwood::Common::IPage {};
    NotAPage stranger;
    Run("+A");
    journal.clear();
    PageStacker::AddPage(nullptr);
    PageStacker::RemovePage(nullptr);
    PageStacker::AddPage(&stranger);
    PageStacker::RemovePage(&stranger);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Stack(), "A");
    EXPECT_EQ(Current(), "A");
}

TEST_F(PageStackerTest, APageThatHasGoneIsSkippedNeverCalled) {
    Run("+A +B +C");
    engine::Object::DestroyImmediate(pages["B"]->GetGameObject());
    // The map holds plain pointers, so the entry for the destroyed page must go before anything
    // looks it up.
    pages.erase("B");
    journal.clear();
    // The stacker does not look further down for a living page: A stays closed and there is no
    // current page.
    Run("-C");  // the page below has gone: nothing to open
    EXPECT_EQ(Joined(journal), "C-");
    EXPECT_EQ(Stack(), "A gone");
    EXPECT_EQ(Current(), "none");
    journal.clear();
    // A was closed when B was pushed, so reaching it again opens it.
    Run("+A");  // unwinds over the gone entry
    EXPECT_EQ(Joined(journal), "A+");
    EXPECT_EQ(Stack(), "A");
}

TEST_F(PageStackerTest, APageClosedWhileUnwindingMayChangeTheStackSafely) {
    // R removes K2 from the stack when it closes, in the middle of the unwind that closes both.
    struct Remover : JournalPage {
        using JournalPage::JournalPage;
        JournalPage* other = nullptr;
        void OnPageClosed() override {
            JournalPage::OnPageClosed();
            PageStacker::RemovePage(other);
        }
    };
    // Built by hand because JournalPage::Make can only create a plain JournalPage.
    engine::GameObject* object = engine::GameObject::Create("R");
    engine::GameObject* root = engine::GameObject::Create("RRoot", object->GetTransform());
    root->SetActive(false);
    auto* remover = object->AddComponent<Remover>(journal, "R");
    remover->SetPanelRoot(root);
    // With this flag off, K2 is still open beneath R when the unwind begins; K1 is open too, so
    // reaching it writes no "K1+".
    remover->SetCanHidePreviousPanel(false);
    remover->other = pages["K2"];
    PageStacker::AddPage(pages["K1"]);
    PageStacker::AddPage(pages["K2"]);
    PageStacker::AddPage(remover);
    journal.clear();
    PageStacker::AddPage(pages["K1"]);
    EXPECT_EQ(Joined(journal), "K2- R-");
    EXPECT_EQ(Stack(), "K1");
    EXPECT_EQ(Current(), "K1");
}

}  // namespace
