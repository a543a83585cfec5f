/*
 * Arranges the visible, not minimized windows of an MDI area as a grid or as a cascade. ShareOut
 * and CascadeRects do the arithmetic on plain numbers and sizes, without touching a window;
 * TileWindows and CascadeWindows collect the windows, measure their minimums and apply the
 * results. Both rely on Qt's activation order, which lists the most recently active window last.
 */
#include "framework/window_tiling.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace framework {

// Fixing one item at its minimum shrinks the share of the others, which can push more of them
// below theirs, hence the repeated passes. With 101 pixels and minimums 10, 60, 10 the first share
// is 33, so the second item is fixed at 60; the remaining 41 give a share of 20, and the result is
// 20, 60, 21.
std::vector<int> ShareOut(int total, const std::vector<int>& minimums) {
    const std::size_t count = minimums.size();
    std::vector<int> sizes(count, 0);
    if (count == 0) {
        return sizes;
    }
    std::vector<bool> atMinimum(count, false);
    // Each pass gives their minimum to the items an even share of what is left cannot hold;
    // it ends when no further item needs that.
    for (bool changed = true; changed;) {
        // Every pass but the last fixes at least one more item, so the loop ends.
        changed = false;
        int left = total;
        int free = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (atMinimum[i]) {
                left -= minimums[i];
            } else {
                ++free;
            }
        }
        if (free == 0) {
            break;
        }
        // Once the fixed minimums exceed the total, the share stays at 0 instead of going
        // negative, and every item with a minimum above 0 is fixed in turn.
        const int share = std::max(0, left) / free;
        for (std::size_t i = 0; i < count; ++i) {
            if (!atMinimum[i] && minimums[i] > share) {
                atMinimum[i] = true;
                changed = true;
            }
        }
    }
    int left = total;
    int free = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (atMinimum[i]) {
            sizes[i] = minimums[i];
            left -= minimums[i];
        } else {
            ++free;
        }
    }
    if (free > 0) {
        const int share = std::max(0, left) / free;
        int lastFree = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (!atMinimum[i]) {
                sizes[i] = share;
                lastFree = static_cast<int>(i);
            }
        }
        // Integer division leaves fewer pixels than there are free items; adding them here makes
        // the sizes fill the total exactly.
        sizes[static_cast<std::size_t>(lastFree)] += std::max(0, left) - share * free;
    }
    return sizes;
}

namespace {

// Takes the larger of the explicit minimum and the layout's hint in each dimension, since either
// may be the stricter one.
QSize MinimumOf(const QMdiSubWindow* window) {
    return window->minimumSize().expandedTo(window->minimumSizeHint());
}

}  // namespace

void TileWindows(QMdiArea& area) {
    std::vector<QMdiSubWindow*> windows;
    const QList<QMdiSubWindow*> recentLast = area.subWindowList(QMdiArea::ActivationHistoryOrder);
    // Read backwards, so that the most recently active window gets the first place at the top
    // left.
    for (auto it = recentLast.rbegin(); it != recentLast.rend(); ++it) {
        if ((*it)->isVisible() && !(*it)->isMinimized()) {
            windows.push_back(*it);
        }
    }
    if (windows.empty()) {
        return;
    }
    const int count = static_cast<int>(windows.size());
    const int columnCount = std::max(1, static_cast<int>(std::ceil(std::sqrt(count))));
    const int rowCount = (count + columnCount - 1) / columnCount;
    // The last row has empty places: the first windows take two rows instead.
    const int tall = rowCount * columnCount - count;
    std::vector<std::vector<QMdiSubWindow*>> columns(static_cast<std::size_t>(columnCount));
    std::size_t next = 0;
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount && next < windows.size(); ++column) {
            // Skipping these places in the second row leaves just enough windows to fill the last
            // one. Seven windows make 3 columns and 3 rows with 2 places too many: the columns get
            // windows 0 and 4, 1 and 5, and 2, 3 and 6.
            if (row == 1 && column < tall) {
                continue;  // taken by the tall window above
            }
            columns[static_cast<std::size_t>(column)].push_back(windows[next++]);
        }
    }

    const QRect domain = area.viewport()->rect();
    std::vector<int> minimumWidths;
    for (const auto& column : columns) {
        int widest = 0;
        for (const QMdiSubWindow* window : column) {
            widest = std::max(widest, MinimumOf(window).width());
        }
        minimumWidths.push_back(widest);
    }
    const std::vector<int> widths = ShareOut(domain.width(), minimumWidths);
    int x = domain.left();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        std::vector<int> minimumHeights;
        for (const QMdiSubWindow* window : columns[c]) {
            minimumHeights.push_back(MinimumOf(window).height());
        }
        // Heights are shared within each column separately, so a column with fewer windows still
        // fills the full height and rows need not line up across columns.
        const std::vector<int> heights = ShareOut(domain.height(), minimumHeights);
        int y = domain.top();
        for (std::size_t r = 0; r < columns[c].size(); ++r) {
            QMdiSubWindow* window = columns[c][r];
            if (window->isMaximized()) {
                window->showNormal();
            }
            window->setGeometry(x, y, widths[c], heights[r]);
            y += heights[r];
        }
        x += widths[c];
    }
}

std::vector<QRect> CascadeRects(QSize area, int step, const std::vector<QSize>& minimums) {
    std::vector<QRect> rects;
    const QSize usable(area.width() * 3 / 4, area.height() * 3 / 4);
    QPoint at(0, 0);
    for (const QSize& minimum : minimums) {
        // Bounding to the area comes last, so a minimum larger than the area is cut down and the
        // window fits at the top left.
        const QSize size = usable.expandedTo(minimum).boundedTo(area);
        // With an area of 400 by 300 and a step of 30, windows are 300 by 225. The fourth would
        // start at 90, 90 and reach down to 315, so it goes back to 0, 0.
        if (at.x() + size.width() > area.width() || at.y() + size.height() > area.height()) {
            at = QPoint(0, 0);
        }
        rects.emplace_back(at, size);
        at += QPoint(step, step);
    }
    return rects;
}

void CascadeWindows(QMdiArea& area) {
    std::vector<QMdiSubWindow*> windows;  // the bottom one first
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::ActivationHistoryOrder)) {
        if (window->isVisible() && !window->isMinimized()) {
            if (window->isMaximized()) {
                window->showNormal();
            }
            windows.push_back(window);
        }
    }
    std::vector<QSize> minimums;
    for (const QMdiSubWindow* window : windows) {
        minimums.push_back(MinimumOf(window));
    }
    // The title bar height comes from a window's own style, so an empty list needs its own case
    // before front().
    const int step = windows.empty() ? 0
                                     : windows.front()->style()->pixelMetric(
                                           QStyle::PM_TitleBarHeight, nullptr, windows.front()) +
                                           4;
    const QRect domain = area.viewport()->rect();
    const std::vector<QRect> rects = CascadeRects(domain.size(), step, minimums);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        windows[i]->setGeometry(rects[i].translated(domain.topLeft()));
        // Raising in activation order leaves the most recently active window on top.
        windows[i]->raise();
    }
}

}  // namespace framework
