/*
 * Checks how Screen fits a design of 1024 by 614 to a window. The first test runs Screen::init()
 * on windows of different shapes and compares the scales, margin and content height with a table
 * of expected values. The second catches the log lines that init() writes and checks their names
 * and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "utils/Screen.h"

namespace {

struct Window {
    float width, height;
    float scaledWidth, scaledHeight, margin, content;
};

TEST(ScreenTest, FitsTheDesignToTheWindow) {
    // Windows narrower than 1024:614 keep the width 1024 and grow in height: 1536 * 1024 / 2048 =
    // 768, which splits into 614.4 of content and two margins of 76.8. Wider ones keep the height
    // 614 and grow in width: 2560 * 614 / 1080 = 1455.4.
    const std::vector<Window> windows = {
        {1024, 614, 1024, 614, 0, 614},           // the margin formula gives -0.2: none
        {2048, 1536, 1024, 768, 76.8f, 614.4f},   // 4:3
        {800, 480, 1024, 614.4f, 0, 614.4f},      // exactly 5:3
        {2560, 1080, 1455.4074f, 614, 0, 614},    // wider than the design
    };
    for (const Window& w : windows) {
        const Screen* screen = Screen::init(w.width, w.height);
        ASSERT_EQ(screen, Screen::getCurrentScreen());
        SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
        EXPECT_EQ(screen->getScreenWidth(), w.width);
        EXPECT_EQ(screen->getScreenHeight(), w.height);
        EXPECT_NEAR(screen->getScaledDesignedWidth(), w.scaledWidth, 1e-3);
        EXPECT_NEAR(screen->getScaledDesignedHeight(), w.scaledHeight, 1e-3);
        EXPECT_NEAR(screen->getFitScreenScaleX(), w.scaledWidth / 1024, 1e-5);
        EXPECT_NEAR(screen->getFitScreenScaleY(), w.scaledHeight / 614, 1e-5);
        EXPECT_NEAR(screen->getMarginHeight(), w.margin, 1e-3);
        EXPECT_NEAR(screen->getContentHeight(), w.content, 1e-3);
        EXPECT_NEAR(screen->getContentHeightScale(), w.content / 614, 1e-5);
        EXPECT_NEAR(screen->getScaledDesignedRatio(), w.scaledWidth / w.scaledHeight, 1e-5);
        EXPECT_NEAR(screen->getScaledY(100), 100 * w.scaledHeight / 614, 1e-3);
        EXPECT_NEAR(screen->getScaledX(100), 100 * w.scaledWidth / 1024, 1e-3);
    }
}

TEST(ScreenTest, LogsItsNineFieldsInOrder) {
    std::vector<std::string> lines;
    engine::Log::setSink([&lines](const std::string& line) { lines.push_back(line); });
    Screen::init(2048, 1536);
    // The sink refers to the local lines, so it has to go before the test returns, and before the
    // ASSERT below, which can return early.
    engine::Log::setSink({});
    const std::vector<std::string> names = {
        "_realWidth",        "_realHeight",       "_scaledDesignWidth", "_scaledDesignHeight", "_fitScreenScaleX",
        "_fitScreenScaleY",  "_marginHeight",     "_contentHeight",     "_contentHeightScale",
    };
    ASSERT_EQ(lines.size(), names.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(lines[i].rfind(names[i] + " = ", 0), 0u) << lines[i];
    }
    EXPECT_EQ(lines[0], "_realWidth = 2048.000000");
    EXPECT_EQ(lines[3], "_scaledDesignHeight = 768.000000");
}

} // namespace
