/*
 * Checks a single page without the stacker: when it counts as open, what happens without a root,
 * what equality means and when the back button is allowed. Pages are opened through their own
 * callbacks or by switching their roots, and the journal records the callbacks.
 */
#include "ui/pages/Page.h"

#include <gtest/gtest.h>

#include "JournalPage.h"
#include "WorldTest.h"
#include "ui/pages/UIFactory.h"

namespace {

using testsupport::JournalPage;

// Two kinds of page that stop the back button while open, and a page that asks.
struct MainLikePage : JournalPage {
    using JournalPage::JournalPage;
};
// The unnamed namespace keeps this type apart from the struct of the same name in
// UIFactoryTest.cpp.
struct FoodLikePage : JournalPage {
    using JournalPage::JournalPage;
};
// The stoppers are named by type alone; the test never gives this page a pointer to them.
struct AskingPage : JournalPage {
    using JournalPage::JournalPage;
    bool Allowed() { return AllowBackButton<MainLikePage, FoodLikePage>(); }
};

// Does the work of JournalPage::Make for derived types, with the root closed, but leaves the two
// stacking flags at their defaults.
template <class T>
T* MakePage(std::vector<std::string>& journal, const std::string& label) {
    engine::GameObject* object = engine::GameObject::Create(label);
    engine::GameObject* root = engine::GameObject::Create(label + "Root", object->GetTransform());
    root->SetActive(false);
    auto* page = object->AddComponent<T>(journal, label);
    page->SetPanelRoot(root);
    return page;
}

class PageTest : public testsupport::WorldTest {
public:
    // Empties the shared registry so that no page of this test's world stays in it for the next
    // test.
    ~PageTest() override { Kestrelwood::UI::UIFactory::Refresh(); }
    std::vector<std::string> journal;
};

TEST_F(PageTest, OpenIsTheRootsOwnFlagNotItsParents) {
    JournalPage* page = JournalPage::Make(journal, "P");
    EXPECT_FALSE(page->IsActive());
    page->OnPageOpened();
    EXPECT_TRUE(page->IsActive());
    EXPECT_TRUE(page->PanelRoot()->ActiveSelf());
    // The page's own object off: the root is hidden in the hierarchy, yet the page counts as open.
    page->GetGameObject()->SetActive(false);
    EXPECT_TRUE(page->IsActive());
    page->GetGameObject()->SetActive(true);
    page->OnPageClosed();
    EXPECT_FALSE(page->IsActive());
}

TEST_F(PageTest, APageWithoutARootOpensNothingAndIsNeverOpen) {
    JournalPage* page = JournalPage::Make(journal, "P");
    // The journal entries are still expected: the callbacks run to their end without a root and
    // only the opening itself is missing.
    engine::Object::DestroyImmediate(page->PanelRoot());
    page->OnPageOpened();
    page->OnPageClosed();
    EXPECT_FALSE(page->IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"P+", "P-"}));
}

TEST_F(PageTest, EqualMeansTheVeryPageNotOneOfItsKind) {
    // Same label, same type and same flags, so only identity can tell the two apart.
    JournalPage* first = JournalPage::Make(journal, "P");
    JournalPage* second = JournalPage::Make(journal, "P");
    EXPECT_TRUE(first->IsEqual(first));
    EXPECT_FALSE(first->IsEqual(second));
    EXPECT_FALSE(first->IsEqual(nullptr));
}

TEST_F(PageTest, TheBackButtonIsAllowedOnlyOnAnOpenPageWhileNoStopperIsOpen) {
    auto* asking = MakePage<AskingPage>(journal, "Ask");
    auto* main = MakePage<MainLikePage>(journal, "Main");
    auto* food = MakePage<FoodLikePage>(journal, "Food");
    struct Case {
        bool askingOpen, mainOpen, foodOpen, allowed;
    };
    // The first row shows that a closed page is refused even with no stopper open; the second and
    // fourth differ only in the food page, so one stopper of either type is enough.
    const Case cases[] = {
        {false, false, false, false}, {true, false, false, true}, {true, true, false, false},
        {true, false, true, false},   {true, true, true, false},
    };
    for (const auto& c : cases) {
        // Setting the root is enough to open or close a page here, because IsActive reads the
        // root's own flag.
        asking->PanelRoot()->SetActive(c.askingOpen);
        main->PanelRoot()->SetActive(c.mainOpen);
        food->PanelRoot()->SetActive(c.foodOpen);
        EXPECT_EQ(asking->Allowed(), c.allowed) << c.askingOpen << c.mainOpen << c.foodOpen;
    }
}

}  // namespace
