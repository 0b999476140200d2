// The scratch card's progress reporter: every report passes on, completion comes once at 0.95.
#include "learning_games/scratch/EraseProgress.h"

#include <gtest/gtest.h>

#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"

namespace {

// Feeds progress values to a card's reporter and records what its two callbacks pass on. The first
// subscriber keeps every reported value in order, the second only counts completions.
class EraseProgressTest : public testsupport::WorldTest {
protected:
    EraseProgressTest() {
        progress = engine::GameObject::Create("Card")->AddComponent<EraseProgress>();
        progress->OnProgress.Add([this](float p) { reports.push_back(p); });
        progress->OnCompleted.Add([this](float) { ++completions; });
    }
    EraseProgress* progress = nullptr;
    std::vector<float> reports;
    int completions = 0;
};

TEST_F(EraseProgressTest, CompletesOnceAtItsThreshold) {
    // 0.949 stays just below the threshold. 0.95 reaches it and is still reported itself, and 0.97
    // is dropped because the card is then complete.
    for (float p : {0.5f, 0.949f, 0.95f, 0.97f}) progress->Report(p);
    EXPECT_EQ(reports, (std::vector<float>{0.5f, 0.949f, 0.95f})) << "nothing is reported once complete";
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(progress->IsCompleted());
}

TEST_F(EraseProgressTest, AResetStartsAgainOrMarksTheCardComplete) {
    // Passing true sets progress to 1 without raising the completion callback; passing false below
    // returns it to 0, so the card can complete again.
    progress->ResetProgress(true);
    EXPECT_EQ(progress->Progress(), 1.0f);
    progress->Report(0.99f);
    EXPECT_TRUE(reports.empty()) << "a card shown uncovered cannot complete again";
    EXPECT_EQ(completions, 0);

    progress->ResetProgress(false);
    EXPECT_EQ(progress->Progress(), 0.0f);
    progress->Report(0.96f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
