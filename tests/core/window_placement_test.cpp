#include "core/window_placement.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

TEST(WindowPlacementTest, ScreenSizeDecidesPlaceAndMaximising)
{
    const struct
    {
        int screenWidth, screenHeight, width, height;
        bool startMaximized;
        WindowPlacement expected;
    } cases[] = {
        {1024, 768, 950, 600, false, {37, 54, false}}, // centred, 30 pixels above the middle
        {1024, 768, 951, 601, false, {37, 54, false}}, // halves rounded away from zero
        {800, 600, 700, 500, false, {50, 0, true}},    // small screens maximise
        {900, 600, 700, 500, false, {100, 0, false}},  // both limits must hold
        {850, 650, 700, 500, false, {75, 0, true}},
        {1920, 1080, 950, 600, true, {485, 210, true}}, // asked to maximise
        {1024, 768, 1100, 900, false, {0, 0, false}},   // larger than the screen: left and top stay on it
    };
    for (const auto& c : cases)
        EXPECT_EQ(mainWindowPlacement(c.screenWidth, c.screenHeight, c.width, c.height, c.startMaximized),
                  c.expected)
            << c.screenWidth << "x" << c.screenHeight;
}

// A window beside the main window: the first side it fits on whole; else on the screen, covering as
// little of the main window as it can.
TEST(WindowPlacementTest, BesideTheMainWindowWhereItFits)
{
    const QRect screen(0, 0, 1280, 1024);
    const struct
    {
        QRect main;
        QSize size;
        QRect expected;
    } cases[] = {
        // room on the right
        {{0, 100, 700, 600}, {500, 500}, {700, 100, 500, 500}},
        // right too narrow, left wide enough
        {{500, 100, 700, 600}, {450, 500}, {50, 100, 450, 500}},
        // no side wide enough: below, its left edge kept on the screen
        {{400, 0, 880, 500}, {900, 480}, {380, 500, 900, 480}},
        // above, when only there is room
        {{100, 520, 1000, 500}, {900, 500}, {100, 20, 900, 500}},
        // a taller window beside the main window is pulled up onto the screen
        {{0, 600, 600, 400}, {600, 800}, {600, 224, 600, 800}},
        // the centred main window of a 1280 × 1024 screen leaves no side free: the least covered place
        // is the bottom left corner (the main window stands 3 pixels nearer the left edge)
        {{167, 187, 950, 630}, {1000, 600}, {0, 424, 1000, 600}},
        // larger than the screen: cut to it
        {{167, 187, 950, 630}, {1400, 1100}, {0, 0, 1280, 1024}},
    };
    for (const auto& c : cases) {
        const QRect placed = besideMainWindow(screen, c.main, c.size);
        EXPECT_EQ(placed, c.expected)
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        EXPECT_TRUE(screen.contains(placed));
    }
}

} // namespace
