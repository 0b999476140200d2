#include "foundation/extensions/EnumeratorExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace {

enum class Fruit : int { Apple = 0, Pear = 1, Plum = 2, Negative = -1 };
enum class Flags : unsigned { None = 0, Red = 1, Green = 2, Blue = 4 };

}  // namespace

template <>
struct EnumInfo<Fruit> {
    static constexpr std::string_view kTypeName = "Fruit";
    static constexpr EnumEntry<Fruit> kEntries[] = {
        {Fruit::Pear, "Pear", "A green pear"},
        {Fruit::Apple, "Apple"},
        {Fruit::Negative, "Negative"},
        {Fruit::Plum, "Plum", "Purple plum"},
    };
};

template <>
struct EnumInfo<Flags> {
    static constexpr std::string_view kTypeName = "Flags";
    static constexpr EnumEntry<Flags> kEntries[] = {
        {Flags::None, "None"}, {Flags::Red, "Red"}, {Flags::Green, "Green"}, {Flags::Blue, "Blue"}};
};

namespace {

using E = EnumeratorExtensions;

class EnumeratorExtensionsTest : public testsupport::WorldTest {
protected:
    void SetUp() override { engine::Random::InitState(1234); }
};

TEST_F(EnumeratorExtensionsTest, ValuesComeInUnsignedOrderSoNegativesGoLast) {
    EXPECT_EQ(E::GetValues<Fruit>(), (std::vector<Fruit>{Fruit::Apple, Fruit::Pear, Fruit::Plum, Fruit::Negative}));
}

TEST_F(EnumeratorExtensionsTest, DescriptionFallsBackToNameThenNumber) {
    EXPECT_EQ(E::GetDescription(Fruit::Pear), "A green pear");
    EXPECT_EQ(E::GetDescription(Fruit::Apple), "Apple");
    EXPECT_EQ(E::GetDescription(static_cast<Fruit>(7)), "7");
}

TEST_F(EnumeratorExtensionsTest, ToEnumReadsNamesNumbersAndFlagLists) {
    struct Case {
        const char* text;
        std::optional<Flags> expected;
    };
    const Case cases[] = {
        {"Red", Flags::Red},
        {"  Green ", Flags::Green},
        {"4", Flags::Blue},
        {"Red, Blue", static_cast<Flags>(5)},
        {"Red,2", static_cast<Flags>(3)},
        {"red", std::nullopt},  // exact case
        {"Purple", std::nullopt},
        {"", std::nullopt},
        {"Red,", std::nullopt},
    };
    testsupport::LogCapture log;
    for (const auto& c : cases) EXPECT_EQ(E::ToEnum<Flags>(c.text), c.expected) << c.text;
    EXPECT_TRUE(log.Contains("Purple"));
}

TEST_F(EnumeratorExtensionsTest, FlagOperations) {
    const auto redBlue = E::Add(Flags::Red, Flags::Blue);
    EXPECT_EQ(redBlue, static_cast<Flags>(5));
    EXPECT_TRUE(E::Has(redBlue, Flags::Blue));
    EXPECT_TRUE(E::Has(redBlue, Flags::None));
    EXPECT_FALSE(E::Has(redBlue, Flags::Green));
    EXPECT_FALSE(E::Has(redBlue, static_cast<Flags>(3)));  // every bit must be set
    EXPECT_EQ(E::Remove(redBlue, Flags::Red), Flags::Blue);
    EXPECT_TRUE(E::Is(Flags::Red, Flags::Red));
    EXPECT_FALSE(E::Is(redBlue, Flags::Red));
}

TEST_F(EnumeratorExtensionsTest, RandomEnumAndRandomAmongStayInsideTheirSets) {
    std::set<Fruit> seen;
    for (int i = 0; i < 200; ++i) seen.insert(E::GetRandomEnum<Fruit>());
    EXPECT_EQ(seen.size(), 4u);
    for (int i = 0; i < 50; ++i) {
        const auto picked = E::RandomAmong({3, 5, 7});
        ASSERT_TRUE(picked);
        EXPECT_TRUE(*picked == 3 || *picked == 5 || *picked == 7);
    }
}

TEST_F(EnumeratorExtensionsTest, ShuffleKeepsTheElementsAndDrawsAFreshOrderEachCallThatASeedRepeats) {
    std::vector<int> source(20);
    for (int i = 0; i < 20; ++i) source[static_cast<std::size_t>(i)] = i;
    const auto first = E::Shuffle(source);
    const auto second = E::Shuffle(source);
    EXPECT_EQ(std::multiset<int>(first.begin(), first.end()), std::multiset<int>(source.begin(), source.end()));
    EXPECT_NE(first, second);
    EXPECT_NE(first, source);

    // A seeded headless run picks the same puzzles and tiles every time.
    engine::Random::InitState(1234);
    EXPECT_EQ(E::Shuffle(source), first);
}

TEST_F(EnumeratorExtensionsTest, PickRandomTakesDistinctElementsAndNothingFromEmpty) {
    const std::vector<std::string> source{"a", "b", "c", "d"};
    const auto three = E::PickRandom(source, 3);
    EXPECT_EQ(three.size(), 3u);
    EXPECT_EQ(std::set<std::string>(three.begin(), three.end()).size(), 3u);
    EXPECT_EQ(E::PickRandom(source, 9).size(), 4u);
    EXPECT_TRUE(E::PickRandom(source, -1).empty());
    ASSERT_TRUE(E::PickRandom(source));

    testsupport::LogCapture log;
    EXPECT_FALSE(E::PickRandom(std::vector<int>{}));
    EXPECT_FALSE(E::RandomAmong(std::vector<int>{}));
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(EnumeratorExtensionsTest, AssignRandomElementsUsesEachSourceElementOnce) {
    const std::vector<int> source{1, 2, 3, 4, 5};
    std::vector<int> target(5);
    E::AssignRandomElementsFromArray(target, source);
    EXPECT_EQ(std::set<int>(target.begin(), target.end()), std::set<int>(source.begin(), source.end()));

    testsupport::LogCapture log;
    std::vector<int> tooLong(7, -1);
    E::AssignRandomElementsFromArray(tooLong, source);
    EXPECT_EQ(std::set<int>(tooLong.begin(), tooLong.begin() + 5), std::set<int>(source.begin(), source.end()));
    EXPECT_EQ(tooLong[5], -1);
    EXPECT_TRUE(log.Contains("nothing to pick from"));
}

TEST_F(EnumeratorExtensionsTest, TakeLastAndRepeated) {
    const std::vector<int> three{1, 2, 3};
    EXPECT_EQ(E::TakeLast(three, 5), three);
    EXPECT_EQ(E::TakeLast(three, 2), (std::vector<int>{2, 3}));
    EXPECT_TRUE(E::TakeLast(three, 0).empty());
    EXPECT_TRUE(E::TakeLast(three, -2).empty());
    EXPECT_EQ(E::Repeated(std::string("x"), 3), (std::vector<std::string>{"x", "x", "x"}));
    EXPECT_EQ(E::RepeatedDefault<int>(2), (std::vector<int>{0, 0}));
    EXPECT_TRUE(E::Repeated(1, -1).empty());
}

TEST_F(EnumeratorExtensionsTest, JumpByWrapsOnce) {
    const std::vector<char> list{'a', 'b', 'c', 'd', 'e'};
    struct Case {
        int start, step;
        std::optional<char> expected;
    };
    const Case cases[] = {{4, 1, 'a'}, {0, -1, 'e'},          {2, 0, 'c'},
                          {3, 4, 'c'}, {0, 11, std::nullopt}, {0, -6, std::nullopt}};
    testsupport::LogCapture log;
    for (const auto& c : cases) EXPECT_EQ(E::JumpBy(list, c.start, c.step), c.expected) << c.start << " " << c.step;
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(EnumeratorExtensionsTest, MoveItemInsertsIntoTheShortenedList) {
    std::vector<char> list{'a', 'b', 'c', 'd'};
    E::MoveItem(list, 0, 2);
    EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'a', 'd'}));
    E::MoveItem(list, 3, 0);
    EXPECT_EQ(list, (std::vector<char>{'d', 'b', 'c', 'a'}));
    testsupport::LogCapture log;
    E::MoveItem(list, 0, 4);
    EXPECT_EQ(list, (std::vector<char>{'d', 'b', 'c', 'a'}));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(EnumeratorExtensionsTest, ListMembershipHelpers) {
    std::vector<int> list{1, 2, 2};
    E::NonDuplicatedAdd(list, 2);
    E::NonDuplicatedAdd(list, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_TRUE(E::FindAndRemove(list, 2));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(E::FindAndRemove(list, 9));
    EXPECT_TRUE(E::IsEither(3, {1, 3}));
    EXPECT_FALSE(E::IsEither(4, {1, 3}));
    EXPECT_TRUE(E::IsEither(2, list));
    EXPECT_TRUE(E::IsEqualTo(std::vector<int>{}, std::vector<int>{}));
    EXPECT_FALSE(E::IsEqualTo(list, std::vector<int>{1, 2}));
    EXPECT_FALSE(E::IsEqualTo(list, std::vector<int>{1, 3, 2}));
}

TEST_F(EnumeratorExtensionsTest, EachVisitsFromTheEndSoRemovingTheVisitedSkipsNone) {
    std::vector<int> list{1, 2, 3, 4};
    std::vector<std::pair<int, int>> visited;
    E::Each(list, [&](int value, int index) {
        visited.emplace_back(value, index);
        list.erase(list.begin() + index);
    });
    EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{4, 3}, {3, 2}, {2, 1}, {1, 0}}));
    EXPECT_TRUE(list.empty());

    std::vector<int> inOrder;
    const std::vector<int> source{5, 6};
    const auto& same = E::ForEach(source, [&](int value) { inOrder.push_back(value); });
    EXPECT_EQ(&same, &source);
    EXPECT_EQ(inOrder, source);
}

TEST_F(EnumeratorExtensionsTest, SortByNameIgnoresCaseFirst) {
    std::vector<std::string> names{"banana", "Apple", "apple", "Cherry", "b"};
    E::SortByName(names);
    EXPECT_EQ(names, (std::vector<std::string>{"apple", "Apple", "b", "banana", "Cherry"}));
    std::vector<Fruit> fruit{Fruit::Plum, Fruit::Apple, Fruit::Pear};
    E::SortByName(fruit);
    EXPECT_EQ(fruit, (std::vector<Fruit>{Fruit::Apple, Fruit::Pear, Fruit::Plum}));
}

TEST_F(EnumeratorExtensionsTest, SafeAddReplacesAndSafeRetriveNeverAdds) {
    std::map<std::string, int> dictionary;
    E::SafeAdd(dictionary, std::string("k"), 1);
    E::SafeAdd(dictionary, std::string("k"), 2);
    EXPECT_EQ(dictionary.at("k"), 2);
    EXPECT_EQ(E::SafeRetrive(dictionary, std::string("missing")), 0);
    EXPECT_EQ(dictionary.size(), 1u);
}

TEST_F(EnumeratorExtensionsTest, WebFormKeepsTheDictionaryOrder) {
    const std::vector<std::pair<std::string, std::string>> entries{{"b", "2"}, {"a", "1"}};
    const auto form = E::GetWWWForm(entries);
    EXPECT_EQ(form.Fields(), (std::vector<WWWForm::Field>{{"b", "2"}, {"a", "1"}}));
}

}  // namespace

namespace {

TEST_F(EnumeratorExtensionsTest, InteractablesAndTogglesChangeTogether) {
    std::vector<engine::Button*> buttons;
    std::vector<engine::Toggle*> toggles;
    std::vector<std::string> events;
    for (const char* name : {"x", "y"}) {
        buttons.push_back(engine::RectTransform::CreateObject(name)->AddComponent<engine::Button>());
        auto* toggle = engine::RectTransform::CreateObject(name)->AddComponent<engine::Toggle>();
        toggle->OnValueChanged().Add(
            [&events, name](bool on) { events.push_back(std::string(name) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    buttons.push_back(nullptr);
    E::SetActiveInteractables(buttons, false);
    EXPECT_FALSE(buttons[0]->Interactable());
    EXPECT_FALSE(buttons[1]->Interactable());

    E::SetActiveToggles(toggles, true, false);
    EXPECT_EQ(events, (std::vector<std::string>{"x+", "y+"}));
    events.clear();
    // Already on: only the extra notification fires.
    E::SetActiveToggles(toggles, true, true);
    EXPECT_EQ(events, (std::vector<std::string>{"x+", "y+"}));
    events.clear();
    E::SetActiveToggles(toggles, false, true);
    EXPECT_EQ(events, (std::vector<std::string>{"x-", "x-", "y-", "y-"}));
    EXPECT_FALSE(toggles[0]->IsOn());
}

}  // namespace
