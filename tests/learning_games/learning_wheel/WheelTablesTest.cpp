// The tables the wheels steer by: the Sounds panel's group zones by content x, the group positions, and the
// sounds wheel's paging.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "learning_games/learning_wheel/RollerCoasterController.h"
#include "learning_games/learning_wheel/SoundsRollerCoaster.h"
#include "tests/support/WorldTest.h"

namespace {

using Zone = RollerCoasterController::Zone;
using Page = SoundsRollerCoaster::Page;

// Pins the wheels' lookup tables row by row. Zone lookup and paging are static functions of one
// number and are called directly. ScrollerValue belongs to a component and also sets its audio
// name and toggle flag, so its test creates a controller in a test world and feeds the returned x
// back into the zone lookup.
TEST(WheelTablesTest, ContentXPicksTheGroupZoneAndItsToggleStep) {
    struct Case {
        float x;
        Zone zone;
    };
    // Each border value belongs to the zone below it: 1700.5 is still group 0, 1700 is group 1.
    // From -1880 down to just above -1900 lies a gap with group -1 and step 0.
    const Case cases[] = {
        {2860, {0, -1}},     {1700.5f, {0, -1}}, {1700, {1, +1}},     {943, {1, +1}},   {-129.5f, {1, +1}},
        {-130, {2, -1}},     {-973, {2, -1}},    {-1879.5f, {2, -1}}, {-1880, {-1, 0}}, {-1890, {-1, 0}},
        {-1899.5f, {-1, 0}}, {-1900, {3, +1}},   {-2856, {3, +1}},    {-9000, {3, +1}},
    };
    for (const Case& c : cases) EXPECT_EQ(RollerCoasterController::ZoneAt(c.x), c.zone) << "x " << c.x;
}

class WheelTablesWorldTest : public testsupport::WorldTest {};

TEST_F(WheelTablesWorldTest, EachGroupsPlaceLiesInsideItsOwnZone) {
    auto* controller = engine::GameObject::Create("Wheel")->AddComponent<RollerCoasterController>();
    for (int group = 0; group < RollerCoasterController::kGroups; ++group) {
        const float x = controller->ScrollerValue(group);
        EXPECT_EQ(RollerCoasterController::ZoneAt(x).group, group);
        // A group's setting holds the other parity than its zone, so the jump to it clicks once.
        EXPECT_NE(controller->toggleAudio, RollerCoasterController::ZoneAt(x).toggle > 0);
        EXPECT_EQ(controller->Audio_Name, controller->settings[static_cast<std::size_t>(group)].audioName);
    }
    // The marker text shows that a call with an unknown group, 4 or -1, returns the first group's
    // x without touching the audio name.
    controller->Audio_Name = "kept";
    EXPECT_EQ(controller->ScrollerValue(4), RollerCoasterController::kFirstGroupX);
    EXPECT_EQ(controller->ScrollerValue(-1), RollerCoasterController::kFirstGroupX);
    EXPECT_EQ(controller->Audio_Name, "kept") << "an unknown group changes nothing";
}

TEST(WheelTablesTest, PagingTableOfTheSoundsWheel) {
    struct Case {
        int from;
        Page next;
        Page previous;
    };
    // Pages 0 to 3 form a ring, so next from 3 is 0 and previous from 0 is 3. An index outside it,
    // such as 7 or -1, comes back unchanged with the flag false.
    const Case cases[] = {
        {0, {1, false}, {3, false}}, {1, {2, false}, {0, true}},  {2, {3, true}, {1, false}},
        {3, {0, false}, {2, false}}, {7, {7, false}, {7, false}}, {-1, {-1, false}, {-1, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SoundsRollerCoaster::NextOf(c.from), c.next) << "next from " << c.from;
        EXPECT_EQ(SoundsRollerCoaster::PreviousOf(c.from), c.previous) << "previous from " << c.from;
    }
}

}  // namespace
