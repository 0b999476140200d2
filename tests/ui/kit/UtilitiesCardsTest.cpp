/*
 * Checks the static helpers that translate turn times and entry fees, correct for the age of a
 * server moment, and inspect cards and lists. The lookup tests use static tables, which they save,
 * change and put back. The clock tests run on a simulated start time and let seconds pass as
 * frames, so each expected age can be worked out exactly. Bad input is expected to give a
 * fallback, an empty optional or a zero span, and several cases also check the log line that goes
 * with it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <list>
#include <optional>
#include <string>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/Log.h"
#include "ui/kit/Utilities.h"

namespace {

using Kestrelwood::Common::Utilities;
using Kestrelwood::Constants::Card;
using Kestrelwood::Constants::CardNumber;
using Kestrelwood::Constants::CardSuit;
using Kestrelwood::Constants::EntryFee;
using Kestrelwood::Constants::TurnTime;
using namespace std::chrono;
using Span = Utilities::TimeSpan;

TEST(KitUtilitiesCardsTest, TurnTimesAndOptionIndexesLookUpBothWays) {
    struct Case {
        TurnTime turnTime;
        int index;
    };
    // The index is the position in the option list, not the number of seconds: FIFTEEN sits at 1.
    // OFF comes last at 6, although its enumerator value is -1.
    const Case cases[] = {{TurnTime::TEN, 0},    {TurnTime::FIFTEEN, 1},    {TurnTime::TWENTY, 2},
                          {TurnTime::THIRTY, 3}, {TurnTime::FOURTYFIVE, 4}, {TurnTime::SIXTY, 5},
                          {TurnTime::OFF, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Utilities::GetIndexForTimerVal(c.turnTime), c.index);
        EXPECT_EQ(Utilities::GetTimerFromIndexVal(c.index), c.turnTime);
    }
    EXPECT_EQ(static_cast<int>(TurnTime::OFF), -1);
    EXPECT_EQ(static_cast<int>(TurnTime::FOURTYFIVE), 45);
    // A turn time the table does not hold gives the first option.
    EXPECT_EQ(Utilities::GetIndexForTimerVal(static_cast<TurnTime>(25)), 0);
}

TEST(KitUtilitiesCardsTest, AnUnknownIndexOrAnEmptyTimerTableLogsAndGivesNoTurnTime) {
    testsupport::LogCapture log;
    struct Case {
        int index;
        const char* error;
    };
    const Case cases[] = {
        {7, "Could not find the timer value for the given index -> 7"},
        {-1, "Could not find the timer value for the given index -> -1"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(Utilities::GetTimerFromIndexVal(c.index), std::nullopt);
        // An assertion, because the next line reads the first log line and would run off an empty
        // list.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.error)) << log.Lines()[0];
    }

    // The table is static and shared with the other tests, so the copy must go back at the end.
    // Only non-fatal checks stand in between, so a failing one cannot skip the restore.
    const auto saved = Utilities::m_timerOptions;
    Utilities::m_timerOptions.clear();
    log.Clear();
    EXPECT_EQ(Utilities::GetTimerFromIndexVal(0), std::nullopt);
    EXPECT_TRUE(log.Contains("Timer Options are not available"));
    // The reverse lookup has no empty result: with no table it gives 0, the same answer as for the
    // first option.
    EXPECT_EQ(Utilities::GetIndexForTimerVal(TurnTime::SIXTY), 0);
    Utilities::m_timerOptions = saved;
}

TEST(KitUtilitiesCardsTest, EntryFeesGiveTheirAmountOrTheFirstOne) {
    struct Case {
        EntryFee fee;
        int amount;
    };
    // The value 9 has no entry, so it falls back on the first fee, 20.
    const Case cases[] = {
        {EntryFee::TWENTY, 20}, {EntryFee::FIFTY, 50}, {EntryFee::HUNDRED, 100}, {static_cast<EntryFee>(9), 20}};
    for (const Case& c : cases)
        EXPECT_EQ(Utilities::GetEntryFeeFromIndexValue(c.fee), c.amount) << static_cast<int>(c.fee);

    testsupport::LogCapture log;
    const auto saved = Utilities::m_entryFeeValues;
    // Without the first entry an absent fee has nothing to fall back on.
    Utilities::m_entryFeeValues.erase(EntryFee::TWENTY);
    // A fee that is in the table needs no fallback, so removing the first entry neither changes it
    // nor logs a line.
    EXPECT_EQ(Utilities::GetEntryFeeFromIndexValue(EntryFee::FIFTY), 50);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Utilities::GetEntryFeeFromIndexValue(static_cast<EntryFee>(9)), std::nullopt);
    EXPECT_EQ(log.Lines().size(), 1u);

    Utilities::m_entryFeeValues.clear();
    log.Clear();
    EXPECT_EQ(Utilities::GetEntryFeeFromIndexValue(EntryFee::TWENTY), std::nullopt);
    EXPECT_TRUE(log.Contains("Timer Options are not available"));
    Utilities::m_entryFeeValues = saved;
}

class KitUtilitiesCardsClockTest : public testsupport::WorldTest {
public:
    // 2024-03-05 10:00:00 UTC, two hours ahead locally.
    static constexpr double kStart = 1709632800;

    // The simulated start and kStart have to name the same moment; the expected ages below are
    // differences from it.
    void SetUp() override {
        world.GetClock().SetSimulatedStart(sys_days{2024y / March / 5} + 10h);
        world.GetClock().SetUtcOffset(2h);
    }
    // Simulated seconds pass as frames.
    void Play(int seconds) { Step(60LL * seconds); }
};

TEST_F(KitUtilitiesCardsClockTest, TimeOnWireIsHowLongAgoTheServerMomentWasAndIsLoggedInGreen) {
    // The green line goes through the app log, which has to be on to be captured. It is switched
    // off again at the end.
    engine::Log::SetAppLogEnabled(true);
    testsupport::LogCapture log;
    Play(1);
    // One second has passed since kStart and the server moment lies 30 s before it, which makes 31
    // s.
    EXPECT_NEAR(Utilities::GetTimeOnWire(kStart - 30).count(), 31.0, 1e-6);
    ASSERT_EQ(log.Lines().size(), 1u);
    // Both times are shown in local time: 09:59:30 UTC becomes 11:59:30 with the two-hour offset.
    EXPECT_TRUE(log.Contains("<color=#008000ff>server DT: 2024-03-05 11:59:30 system time 2024-03-05 12:00:01</color>"))
        << log.Lines()[0];

    // A moment ahead of the local clock comes out negative.
    EXPECT_NEAR(Utilities::GetTimeOnWire(kStart + 9).count(), -8.0, 1e-6);
    engine::Log::SetAppLogEnabled(false);
}

TEST_F(KitUtilitiesCardsClockTest, AServerMomentNoClockCanHoldCountsAsNow) {
    testsupport::LogCapture log;
    const double inf = std::numeric_limits<double>::infinity();
    // These values are too large for a time point or are not numbers, so they must be caught
    // before conversion. Each gives a zero span and one log line, though this test does not turn
    // the app log on.
    for (double bad : {1e300, -1e300, inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        log.Clear();
        EXPECT_EQ(Utilities::GetTimeOnWire(bad), Span::zero()) << bad;
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // The moment counts as now, so nothing is taken off and the full 15 s remain.
    EXPECT_DOUBLE_EQ(Utilities::GetActualTurnTime(1e300, 15), 15);
}

TEST_F(KitUtilitiesCardsClockTest, ActualTurnTimeTakesTheWireOffWithinTheRemainder) {
    Play(5);  // the server moment kStart is now 5 s ago
    struct Case {
        double serverSeconds;
        double remaining;
        double actual;
    };
    // The result is the remainder less the wire time, held between 0 and the remainder. With 5 s
    // on the wire, 20 gives 15 and 3 gives 0 rather than -2. A server 10 s ahead of kStart has a
    // wire time of -5, which would give 25 but is held at 20. A remainder that is not a number
    // gives 0.
    const Case cases[] = {
        {kStart, 20, 15},      {kStart, 5, 0},        {kStart, 3, 0},
        {kStart - 100, 20, 0}, {kStart + 10, 20, 20},  // a server ahead of us adds nothing
        {kStart, 0, 0},        {kStart, -4, 0},       {kStart, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        EXPECT_NEAR(Utilities::GetActualTurnTime(c.serverSeconds, c.remaining), c.actual, 1e-6);
    }
}

TEST_F(KitUtilitiesCardsClockTest, TimeOnWireRemainingIsWhatIsLeftAboveZero) {
    struct Case {
        double span;
        double subtract;
        double left;
    };
    // Only the lower end is bounded: taking -2 from 10 gives 12, while 2 - 5 is held at zero.
    const Case cases[] = {{10, 3, 7}, {3, 3, 0}, {2, 5, 0}, {10, -2, 12}, {-5, 0, 0}, {0.5, 0.25, 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        EXPECT_DOUBLE_EQ(Utilities::GetTimeOnWireRemaining(Span(c.span), c.subtract).count(), c.left);
    }
    Play(30);
    // This overload first works out the age of the server moment: 30 s ago less 10 leaves 20. A
    // moment 60 s after kStart is still 30 s ahead, so its negative age becomes zero.
    EXPECT_NEAR(Utilities::GetTimeOnWireRemaining(kStart, 10).count(), 20, 1e-6);
    EXPECT_EQ(Utilities::GetTimeOnWireRemaining(kStart, 45), Span::zero());
    EXPECT_EQ(Utilities::GetTimeOnWireRemaining(kStart + 60, 0), Span::zero());
}

TEST(KitUtilitiesCardsTest, EmptySetsAndEmptySlots) {
    constexpr Card blank{CardNumber::ZERO, CardSuit::NONE};
    constexpr Card aceNoSuit{CardNumber::ACE, CardSuit::NONE};
    constexpr Card suitNoNumber{CardNumber::ZERO, CardSuit::SPADE};
    constexpr Card aceOfSpades{CardNumber::ACE, CardSuit::SPADE};
    constexpr Card kingOfHearts{CardNumber::KING, CardSuit::HEART};
    constexpr Card twoOfClubs{CardNumber::TWO, CardSuit::CLUB};
    // A card counts only with both a number and a suit; an ace without a suit is as blank as no
    // card at all.
    const Utilities::CardSet sets[] = {
        {},
        {blank},
        {aceNoSuit},
        {suitNoNumber},
        {blank, aceNoSuit, suitNoNumber},
        {aceOfSpades},
        {aceOfSpades, blank},
        {suitNoNumber, kingOfHearts},
        {kingOfHearts, twoOfClubs},
    };
    struct Expect {
        bool empty;
        bool emptySlots;
    };
    // Matched to the sets by position, so a new set needs its row at the same place. A set is
    // empty without one complete card, and has empty slots when at least one card is incomplete or
    // there are no cards.
    const Expect expected[] = {{true, true},   {true, true},  {true, true},  {true, true},  {true, true},
                               {false, false}, {false, true}, {false, true}, {false, false}};
    // Guards the pairing by index: a row missing on either side stops the build instead of reading
    // past an array.
    static_assert(std::size(sets) == std::size(expected));
    for (std::size_t i = 0; i < std::size(sets); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Utilities::IsEmpty(&sets[i]), expected[i].empty);
        EXPECT_EQ(Utilities::HasEmptySlots(&sets[i]), expected[i].emptySlots);
    }
    EXPECT_TRUE(Utilities::IsEmpty(nullptr));
    EXPECT_TRUE(Utilities::HasEmptySlots(nullptr));
}

TEST(KitUtilitiesCardsTest, FindGivesTheFirstMatchOrTheDefault) {
    const std::list<int> numbers = {3, 8, 5, 10};
    EXPECT_EQ(Utilities::Find(&numbers, [](const int& n) { return n % 2 == 0; }), 8);
    // No match gives a default-built value, so for numbers a caller cannot tell a found 0 from
    // nothing found.
    EXPECT_EQ(Utilities::Find(&numbers, [](const int& n) { return n > 100; }), 0);
    EXPECT_EQ(Utilities::Find(&numbers, nullptr), 0);
    // The element type is spelled out because a null pointer gives the compiler nothing to deduce
    // it from.
    EXPECT_EQ(Utilities::Find<int>(nullptr, [](const int&) { return true; }), 0);

    const std::list<std::string> names = {"ace", "king"};
    EXPECT_EQ(Utilities::Find(&names, [](const std::string& s) { return s.size() == 4; }), "king");
    EXPECT_EQ(Utilities::Find(&names, [](const std::string& s) { return s.empty(); }), "");

    const std::list<Card> hand = {{CardNumber::TWO, CardSuit::CLUB}, {CardNumber::QUEEN, CardSuit::HEART}};
    const Card heart = Utilities::Find(&hand, [](const Card& c) { return c.second == CardSuit::HEART; });
    EXPECT_EQ(heart, Card(CardNumber::QUEEN, CardSuit::HEART));
    // A default-built card equals the blank one, so a failed search yields an empty slot.
    EXPECT_EQ(Utilities::Find(&hand, [](const Card& c) { return c.second == CardSuit::SPADE; }),
              Card(CardNumber::ZERO, CardSuit::NONE));
}

}  // namespace
