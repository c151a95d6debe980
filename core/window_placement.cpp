/*
 * Places the main window centred on the screen, and finds a place for a secondary window beside
 * it. besideMainWindow first tries the four sides of the main window; if none fits on screen, it
 * picks from nine on-screen positions the one that covers the main window least.
 */
#include "core/window_placement.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace orv {

WindowPlacement mainWindowPlacement(int screenWidth, int screenHeight, int windowWidth, int windowHeight,
                                    bool startMaximized)
{
    WindowPlacement p;
    p.left = static_cast<int>(std::lround((screenWidth - windowWidth) / 2.0));
    // Screens at most 650 px high put the window at the top. Otherwise it is centred and raised by
    // 30 px; for example, a 1080 px screen and a 700 px window give 190 - 30 = 160.
    p.top = screenHeight > 650 ? static_cast<int>(std::lround((screenHeight - windowHeight) / 2.0 - 30)) : 0;
    p.left = std::max(p.left, 0);
    p.top = std::max(p.top, 0);
    // Screens of at most 850×650 always start maximised.
    p.maximized = (screenWidth <= 850 && screenHeight <= 650) || startMaximized;
    return p;
}

QRect besideMainWindow(const QRect& screen, const QRect& main, QSize size)
{
    // Bounding the size to the screen keeps every clamp range below non-empty, with high ≥ low.
    size = size.boundedTo(screen.size());
    const int w = size.width();
    const int h = size.height();
    // Aligned with the main window where the screen allows it, else with the screen's edge.
    const auto within = [](int value, int low, int high) { return std::max(low, std::min(value, high)); };
    // screen.right() + 1 - w is the last left edge at which the width still fits, because
    // QRect::right() is left + width - 1.
    const int alignedLeft = within(main.left(), screen.left(), screen.right() + 1 - w);
    const int alignedTop = within(main.top(), screen.top(), screen.bottom() + 1 - h);
    // The sides are tried in the order right, left, below, above; the first one fully on screen
    // wins.
    const QRect sides[] = {{QPoint(main.right() + 1, alignedTop), size},
                           {QPoint(main.left() - w, alignedTop), size},
                           {QPoint(alignedLeft, main.bottom() + 1), size},
                           {QPoint(alignedLeft, main.top() - h), size}};
    for (const QRect& side : sides)
        if (screen.contains(side))
            return side;

    QRect best;
    qint64 leastCovered = -1;
    // Each of the nine candidates lies on screen. With equal overlap the first one found is kept,
    // because the comparison is strict.
    for (const int left : {screen.left(), alignedLeft, screen.right() + 1 - w})
        for (const int top : {screen.top(), alignedTop, screen.bottom() + 1 - h}) {
            const QRect candidate(QPoint(left, top), size);
            const QRect covered = candidate.intersected(main);
            // The area is computed in qint64 so large sizes do not overflow; a candidate that
            // misses the main window intersects to an empty rectangle of area 0.
            const qint64 area = qint64(covered.width()) * covered.height();
            if (leastCovered < 0 || area < leastCovered) {
                leastCovered = area;
                best = candidate;
            }
        }
    return best;
}

} // namespace orv
