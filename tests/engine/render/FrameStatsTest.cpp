/*
 * Checks the tab-separated table of frame timings by opening it in a temporary folder, stepping
 * the world, closing it and reading it back. The tests cover frames that are not drawn, offscreen
 * frames where drawing depends on whether the picture changed, and a path that cannot be opened. A
 * file has to be closed before it is read, so that its rows are complete.
 */
#include "engine/render/FrameStats.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RenderTestHelpers.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

class FrameStatsTest : public testsupport::WorldTest {
protected:
    // The file's lines, each split at its tabs.
    static std::vector<std::vector<std::string>> ReadTable(const std::filesystem::path& file) {
        std::vector<std::vector<std::string>> rows;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> cells;
            std::istringstream split(line);
            // getline gives no cell for an empty one after a final tab, so a row that ends that
            // way comes back one cell short.
            for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
            rows.push_back(cells);
        }
        return rows;
    }

    testsupport::TempDir dir;
};

TEST_F(FrameStatsTest, WritesAHeaderAndOneLinePerFrame) {
    rendertest::AddMainCamera(world);
    rendertest::AddSprite("red", rendertest::SolidSprite(rendertest::kRed), {0, 0, 0});
    const auto file = dir.Path() / "frames.tsv";
    ASSERT_TRUE(world.Service<FrameStats>().Open(file));
    Step(3);
    world.Service<FrameStats>().Close();
    Step(2);  // nothing more is written once closed

    const auto rows = ReadTable(file);
    // One header and three frames; the two steps after Close must not add rows.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"frame", "real_s", "cpu_ms", "drawn", "draw_ms"}));
    // Starts below any real time, so the first row passes the comparison as well.
    double lastReal = -1;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 5u) << i;
        // Frames are numbered from 1 and row 0 is the header, so the row index is the frame
        // number.
        EXPECT_EQ(std::stoll(rows[i][0]), static_cast<long long>(i));
        const double real = std::stod(rows[i][1]);
        EXPECT_GE(real, lastReal);
        lastReal = real;
        EXPECT_GE(std::stod(rows[i][2]), 0.0);
        EXPECT_EQ(rows[i][3], "0") << "a headless frame draws nothing";
        EXPECT_EQ(std::stod(rows[i][4]), 0.0);
    }
}

TEST_F(FrameStatsTest, DrawnFramesAreMarkedWithTheirDrawTime) {
    rendertest::AddMainCamera(world);
    auto* sprite = rendertest::AddSprite("red", rendertest::SolidSprite(rendertest::kRed), {0, 0, 0});
    // Gives the renderer something to draw into without a window; otherwise the "drawn" column
    // would stay 0, as in the test above.
    world.Service<Renderer>().OpenOffscreenFrames();
    const auto file = dir.Path() / "frames.tsv";
    ASSERT_TRUE(world.Service<FrameStats>().Open(file));
    Step(2);
    sprite->GetTransform()->SetPosition({1, 0, 0});
    Step(2);
    world.Service<FrameStats>().Close();

    const auto rows = ReadTable(file);
    ASSERT_EQ(rows.size(), 5u);
    // Frame 1 draws the first picture and frame 2 has nothing new. The sprite then moves, so frame
    // 3 draws again and frame 4 does not.
    const char* drawn[] = {"1", "0", "1", "0"};
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(rows[i + 1].size(), 5u);
        EXPECT_EQ(rows[i + 1][3], drawn[i]) << "frame " << i + 1;
        // The draw time must be above zero exactly when the frame is marked as drawn.
        EXPECT_EQ(std::stod(rows[i + 1][4]) > 0.0, drawn[i][0] == '1') << "frame " << i + 1;
    }
}

TEST_F(FrameStatsTest, AFileThatCannotBeWrittenIsRefusedWithALogLine) {
    rendertest::LogCapture log;
    // The parent folder does not exist, so opening fails, and the log line has to name the path.
    EXPECT_FALSE(world.Service<FrameStats>().Open(dir.Path() / "no-such-folder" / "frames.tsv"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no-such-folder"), std::string::npos);
    Step(2);  // nothing to write to, and no crash
    EXPECT_FALSE(world.Service<FrameStats>().IsOpen());
}

}  // namespace
}  // namespace engine
