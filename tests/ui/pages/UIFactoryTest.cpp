/*
 * Checks that UIFactory returns a page already registered for a type before it searches the scene,
 * and that Refresh makes it search again. The registry is shared between tests, so the fixture
 * empties it at the end.
 */
#include "ui/pages/UIFactory.h"

#include <gtest/gtest.h>

#include "JournalPage.h"
#include "WorldTest.h"

namespace {

using Kestrelwood::UI::UIFactory;
using testsupport::JournalPage;

struct FoodLikePage : JournalPage {
    using JournalPage::JournalPage;
};

class UIFactoryTest : public testsupport::WorldTest {
public:
    ~UIFactoryTest() override { UIFactory::Refresh(); }
    std::vector<std::string> journal;
};

TEST_F(UIFactoryTest, TheFirstRegisteredPageOfTheTypeIsGivenElseTheSceneIsSearched) {
    EXPECT_EQ(UIFactory::Get<JournalPage>(), nullptr);
    // The failed search left nothing behind, so the page made next can be found.
    EXPECT_EQ(UIFactory::Count(), 0u);
    JournalPage* plain = JournalPage::Make(journal, "Plain");
    EXPECT_EQ(UIFactory::Get<JournalPage>(), plain);
    // The food page is a JournalPage too, but the registered one comes first; its own type is searched.
    engine::GameObject* object = engine::GameObject::Create("Food");
    // Added by hand because Make builds only plain JournalPages; it gets no root, as the lookup
    // does not need one.
    auto* food = object->AddComponent<FoodLikePage>(journal, "Food");
    EXPECT_EQ(UIFactory::Get<FoodLikePage>(), food);
    EXPECT_EQ(UIFactory::Get<JournalPage>(), plain);
    EXPECT_EQ(UIFactory::Count(), 2u);
}

TEST_F(UIFactoryTest, RefreshEmptiesTheRegistry) {
    JournalPage* first = JournalPage::Make(journal, "First");
    ASSERT_EQ(UIFactory::Get<JournalPage>(), first);
    first->GetGameObject()->SetActive(false);
    JournalPage* second = JournalPage::Make(journal, "Second");
    EXPECT_EQ(UIFactory::Get<JournalPage>(), first);  // registered, though no longer active
    UIFactory::Refresh();
    EXPECT_EQ(UIFactory::Count(), 0u);
    // The first page still exists, but its object is off, so the new search passes over it.
    EXPECT_EQ(UIFactory::Get<JournalPage>(), second);
}

}  // namespace
