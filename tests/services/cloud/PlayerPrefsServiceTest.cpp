/*
 * Tests the arithmetic and the defaults of PlayerPrefsService, which keeps counters as ints even
 * when the increment is a double. One table drives both increment methods through the same key,
 * and a second test covers texts, presence and fallback values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "CloudServicesTest.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/cloud/PlayerPrefsService.h"

namespace {

using brm::PlayerLocalDataStore::PlayerPrefsService;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

class PlayerPrefsServiceTest : public servicestest::CloudServicesTest {};

TEST_F(PlayerPrefsServiceTest, IncrementsAddToTheStoredIntAndStopAtItsRange) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        double add;
        bool asDouble;
        int expected;
    };
    // The increment is truncated before it is added: 5 with -2.9 gives 5 - 2 = 3, whereas
    // truncating the sum 2.1 would give 2. Sums past either end of the int range stop there
    // instead of wrapping.
    const Case cases[] = {
        {"a fraction is truncated", 5, 2.9, true, 7},
        {"toward zero for negatives", 5, -2.9, true, 3},
        {"nothing stored counts as 0", std::nullopt, 0.99, true, 0},
        {"an int onto nothing", std::nullopt, 3, false, 3},
        {"an int onto a stored one", 40, 2, false, 42},
        {"an int sum stops at the top", kIntMax - 1, 5, false, kIntMax},
        {"and at the bottom", kIntMin + 1, -5, false, kIntMin},
        {"a huge double stops at the top", 5, 1e20, true, kIntMax},
        {"not a number adds nothing", 5, std::nan(""), true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const char* key = "counter";
        // Cases share one key, so the previous result has to go first.
        engine::PlayerPrefs::DeleteKey(key);
        if (c.stored) PlayerPrefsService::SetIntValue(key, *c.stored);
        if (c.asDouble)
            PlayerPrefsService::IncrementDouble(key, c.add);
        else
            PlayerPrefsService::IncrementInt(key, static_cast<int>(c.add));
        // The fallback of -1 matches no expected value, so a result of 0 proves that something was
        // stored.
        EXPECT_EQ(PlayerPrefsService::GetIntValue(key, -1), c.expected);
        EXPECT_EQ(PlayerPrefsService::GetDoubleValue(key, -1), c.expected);
    }
}

TEST_F(PlayerPrefsServiceTest, TextsAndPresence) {
    EXPECT_EQ(PlayerPrefsService::GetStringValue("name"), "");
    EXPECT_FALSE(PlayerPrefsService::HasKeyPresent("name"));
    PlayerPrefsService::SetStringValue("name", "Pip");
    EXPECT_EQ(PlayerPrefsService::GetStringValue("name"), "Pip");
    EXPECT_TRUE(PlayerPrefsService::HasKeyPresent("name"));
    EXPECT_EQ(PlayerPrefsService::GetIntValue("missing", 9), 9);
}

}  // namespace
