/*
 * Checks that MovePanel shifts the game controller's kids just when the edition, the current phase
 * and the ads decision permit it. The parameterised test chooses an edition, makes a controller in
 * the named phase, calls MovePanel and reads where the kids ended up. The plain tests cover the
 * shared instance pointer, a missing kid and a missing phase. The edition is chosen before the
 * controller is made wherever a test depends on it.
 */
#include "roleplay_games/dress_up/KDGameController.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "tests/roleplay_games/dress_up/DressUpTest.h"

namespace {

using com::Merrowin::Core::KDGameController;
using engine::Vector3;
using testsupport::DressUpTest;

// A case's name is also the suffix of its test's name, so it must be unique and made of letters
// and digits.
struct BannerCase {
    const char* what;
    DressUpTest::Edition edition;
    const char* phase;
    bool moves;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const BannerCase& c) { return out << c.what; }

// One process per case: the ads decision, once true, stays true for the run.
class KDGameControllerBannerTest : public DressUpTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(KDGameControllerBannerTest, MovePanelMakesRoomOnlyInTheMerrowinDecorationPhaseWithAds) {
    const BannerCase& c = GetParam();
    Choose(c.edition);
    KDGameController* game = MakeGame(c.phase);
    game->MovePanel();
    if (c.moves) {
        // The kids have different targets, so a mix-up of the two fails as well.
        EXPECT_EQ(Kid(game, 0), (Vector3{1.47f, 2.0f, 0.0f}));
        EXPECT_EQ(Kid(game, 1), (Vector3{1.03f, 2.5f, 0.0f}));
    } else {
        EXPECT_EQ(Kid(game, 0), Vector3::Zero());
        EXPECT_EQ(Kid(game, 1), Vector3::Zero());
    }
}

// A package of neither edition allows no ads, whatever the edition flag says.
constexpr DressUpTest::Edition kMerrowinFlagWithoutAds{"com.example.other", true, false};

INSTANTIATE_TEST_SUITE_P(
    Editions, KDGameControllerBannerTest,
    ::testing::Values(BannerCase{"MerrowinDecoration", DressUpTest::kMerrowin, "DecorationPhase", true},
                      BannerCase{"MerrowinSelection", DressUpTest::kMerrowin, "SelectionPhase", false},
                      BannerCase{"MerrowinResult", DressUpTest::kMerrowin, "ResultPhase", false},
                      BannerCase{"MossyPipWithAds", DressUpTest::kMossyPipWithAds, "DecorationPhase", false},
                      BannerCase{"MossyPipWithoutAds", DressUpTest::kMossyPipWithoutAds, "DecorationPhase", false},
                      BannerCase{"NoAdsAllowed", kMerrowinFlagWithoutAds, "DecorationPhase", false}),
    [](const ::testing::TestParamInfo<BannerCase>& info) { return std::string(info.param.what); });

class KDGameControllerTest : public DressUpTest {};

TEST_F(KDGameControllerTest, WakingMakesItTheInstanceAndItsDestructionClearsIt) {
    KDGameController* game = MakeGame("DecorationPhase");
    EXPECT_EQ(KDGameController::instance.Get(), game);
    // Destroy is followed by a step before the pointer is read, so the removal has taken effect.
    engine::Object::Destroy(game->GetGameObject());
    Step();
    EXPECT_EQ(KDGameController::instance.Get(), nullptr);
}

TEST_F(KDGameControllerTest, AMissingKidIsLoggedAndTheOtherStillMoves) {
    testsupport::LogCapture log;
    Choose(kMerrowin);
    // Kid 0 exists here and placeholder 1 does not, so the loss of one must not stop the move of
    // the other.
    KDGameController* game = MakeGame("DecorationPhase", 1);
    game->MovePanel();
    EXPECT_EQ(Kid(game, 0), (Vector3{1.47f, 2.0f, 0.0f}));
    EXPECT_TRUE(log.Contains("placeholder 1 is missing"));
}

TEST_F(KDGameControllerTest, WithoutACurrentPhaseNothingMoves) {
    Choose(kMerrowin);
    KDGameController* game = MakeGame("DecorationPhase");
    // Edition and phase are those of the case that moves, which leaves the null phase as the
    // reason nothing does.
    game->currentPhase = nullptr;
    game->MovePanel();
    EXPECT_EQ(Kid(game, 0), Vector3::Zero());
}

}  // namespace
