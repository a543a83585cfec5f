/*
 * Makes an icon for each toolbar command, first by drawing the whole set and then by putting the
 * desktop theme's icon over a drawing where there is one. Arrow, Turn, Magnifier, Letter and Page
 * paint nothing themselves: they return a function that MakeIcon runs once for each size. All
 * coordinates are in units of a 16 by 15 grid with y pointing down. Pixmaps are used, so the Qt
 * application object must exist before ToolBarIcons is called.
 */
#include "shell/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

#include "framework/standard_ids.h"
#include "scene/command_ids.h"
#include "shell/shell_ids.h"

namespace {

using Drawing = std::function<void(QPainter&)>;

// Draws on a 16 x 15 grid at 1x and 2x.
QIcon MakeIcon(const Drawing& draw) {
    QIcon icon;
    // Gives pixmaps of 16 x 15 and 32 x 30 pixels. The drawing runs once for each, so it must give
    // the same picture every time.
    for (const int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 15 * scale);
        // A new pixmap has undefined contents, so without this the background could show garbage.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Lets the drawings use the same coordinates at both sizes: at 2x a unit covers two
        // pixels, and lines and text grow with it.
        painter.scale(scale, scale);
        draw(painter);
        // The painter has to let go of the pixmap before the icon takes a copy of it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The width is in grid units and scales with the drawing, so 1.4 becomes 2.8 pixels at 2x. Round
// caps lengthen a line by half its width at both ends.
QPen Pen(QColor color, double width = 1.4) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// An arrow from the middle towards `angle` degrees (0 right, 90 up).
Drawing Arrow(double angle) {
    // The angle is captured by value, as the function runs after Arrow has returned.
    return [angle](QPainter& p) {
        p.translate(8, 7.5);
        // Qt turns clockwise for positive angles, hence the minus sign. With 90 the tip at (6, 0)
        // goes to (0, -6), which is (8, 1.5) on the grid, the top. The move to the middle comes
        // first, so that the arrow turns about it.
        p.rotate(-angle);
        p.setPen(Pen(QColor(30, 60, 160), 2));
        // The shaft ends at 4 and its round cap reaches 5, which keeps it hidden under the head,
        // whose tip is at 6.
        p.drawLine(QPointF(-5, 0), QPointF(4, 0));
        QPainterPath head;
        head.moveTo(6, 0);
        head.lineTo(1.5, -3.5);
        head.lineTo(1.5, 3.5);
        head.closeSubpath();
        p.fillPath(head, QColor(30, 60, 160));
    };
}

// A curved arrow turning the graph: about y (left or right) or about x (up or down).
Drawing Turn(bool aboutY, bool positive) {
    return [=](QPainter& p) {
        p.translate(8, 7.5);
        // Stands the flat ellipse upright for a turn about x.
        if (!aboutY) {
            p.rotate(90);
        }
        // Mirrors along the ellipse's long axis. As this follows the rotation, it swaps left and
        // right for y, but top and bottom for x.
        if (!positive) {
            p.scale(-1, 1);
        }
        p.setPen(Pen(QColor(150, 40, 40), 1.6));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. The arc
        // starts at 200 degrees, runs 250 along the bottom and right, and ends at the top, leaving
        // the upper left open. The head sits at its starting end.
        p.drawArc(QRectF(-6, -3, 12, 6), 200 * 16, 250 * 16);
        QPainterPath head;
        head.moveTo(-6.5, -1);
        head.lineTo(-4, 3.2);
        head.lineTo(-1.5, -0.6);
        head.closeSubpath();
        p.fillPath(head, QColor(150, 40, 40));
    };
}

Drawing Magnifier(bool plus) {
    return [plus](QPainter& p) {
        p.setPen(Pen(QColor(40, 40, 40), 1.5));
        p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
        p.drawLine(QPointF(3.8, 6), QPointF(8.2, 6));
        // The level bar is drawn for both signs; the upright one makes it a plus.
        if (plus) {
            p.drawLine(QPointF(6, 3.8), QPointF(6, 8.2));
        }
    };
}

// Only the pointer to the text is kept, so the text must outlive the returned function. The
// callers pass string literals.
Drawing Letter(const char* text, QColor color) {
    return [text, color](QPainter& p) {
        p.setPen(Pen(QColor(90, 90, 90), 1));
        p.drawRoundedRect(QRectF(1.5, 1, 13, 13), 2, 2);
        QFont font = p.font();
        // A size in pixels follows the painter's scale, so the letter is 10 high at 1x and 20 at
        // 2x, in step with its frame.
        font.setPixelSize(10);
        font.setBold(true);
        p.setFont(font);
        p.setPen(color);
        p.drawText(QRectF(1.5, 1, 13, 13), Qt::AlignCenter, text);
    };
}

// The mark is called without a test, so an empty function would throw. For a blank page, pass one
// that does nothing, as New does.
Drawing Page(const std::function<void(QPainter&)>& mark) {
    return [mark](QPainter& p) {
        p.setPen(Pen(QColor(80, 80, 80), 1));
        p.setBrush(Qt::white);
        QPainterPath page;
        // Coordinates on a half let a line one unit wide fill whole pixels: at 3.5 it covers 3 to
        // 4.
        page.moveTo(3.5, 1.5);
        page.lineTo(9.5, 1.5);
        page.lineTo(12.5, 4.5);
        page.lineTo(12.5, 13.5);
        page.lineTo(3.5, 13.5);
        page.closeSubpath();
        p.drawPath(page);
        mark(p);
    };
}

// The program's own drawings.
std::map<int, QIcon> DrawnIcons() {
    const QColor blue(30, 60, 160);
    return {
        {framework::ID_FILE_NEW, MakeIcon(Page([](QPainter&) {}))},
        {framework::ID_FILE_OPEN, MakeIcon([](QPainter& p) {
             p.setPen(Pen(QColor(120, 90, 20), 1));
             p.setBrush(QColor(240, 200, 90));
             p.drawRect(QRectF(1.5, 4.5, 12, 8));
             p.drawLine(QPointF(1.5, 4.5), QPointF(5, 2.5));
             p.drawLine(QPointF(5, 2.5), QPointF(8, 4.5));
         })},
        {framework::ID_FILE_SAVE, MakeIcon([](QPainter& p) {
             p.setPen(Pen(QColor(40, 40, 90), 1));
             p.setBrush(QColor(70, 90, 170));
             p.drawRect(QRectF(1.5, 1.5, 12, 12));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4, 1.5, 7, 4.5));
         })},
        {ID_EDIT_CUT, MakeIcon([](QPainter& p) {
             p.setPen(Pen(QColor(60, 60, 60), 1.2));
             p.drawLine(QPointF(4, 2), QPointF(10, 10));
             p.drawLine(QPointF(11, 2), QPointF(5, 10));
             p.drawEllipse(QRectF(2, 9.5, 4, 4));
             p.drawEllipse(QRectF(9, 9.5, 4, 4));
         })},
        {ID_EDIT_COPY, MakeIcon([](QPainter& p) {
             p.setPen(Pen(QColor(80, 80, 80), 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(1.5, 1.5, 8, 9));
             // Painted second, so its white fill hides the corner of the sheet behind it.
             p.drawRect(QRectF(5.5, 4.5, 8, 9));
         })},
        {ID_EDIT_PASTE, MakeIcon([](QPainter& p) {
             p.setPen(Pen(QColor(100, 70, 30), 1));
             p.setBrush(QColor(200, 160, 100));
             p.drawRect(QRectF(2.5, 2.5, 9, 11));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(6.5, 6.5, 7, 7));
         })},
        {ID_FILE_PRINT, MakeIcon([](QPainter& p) {
             p.setPen(Pen(QColor(70, 70, 70), 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4.5, 1.5, 7, 5));
             p.setBrush(QColor(170, 170, 170));
             p.drawRect(QRectF(1.5, 6.5, 13, 5));
         })},
        {ID_APP_ABOUT, MakeIcon(Letter("?", blue))},
        {ID_MOVE_LEFT, MakeIcon(Arrow(180))},
        {ID_MOVE_UP, MakeIcon(Arrow(90))},
        {ID_MOVE_RIGHT, MakeIcon(Arrow(0))},
        {ID_MOVE_DOWN, MakeIcon(Arrow(270))},
        {ID_ROTATE_RIGHT, MakeIcon(Turn(true, true))},
        {ID_ROTATE_LEFT, MakeIcon(Turn(true, false))},
        {ID_ROTATE_DOWN, MakeIcon(Turn(false, true))},
        {ID_ROTATE_UP, MakeIcon(Turn(false, false))},
        {ID_ZOOM_IN, MakeIcon(Magnifier(true))},
        {ID_ZOOM_OUT, MakeIcon(Magnifier(false))},
        {ID_HOME_VIEW, MakeIcon([](QPainter& p) {
             p.setPen(Pen(QColor(40, 100, 40), 1.3));
             QPainterPath house;
             house.moveTo(2, 8);
             house.lineTo(8, 2);
             house.lineTo(14, 8);
             p.drawPath(house);
             p.drawRect(QRectF(4, 8, 8, 5.5));
         })},
        {ID_TOP_VIEW, MakeIcon(Letter("T", blue))},
        {ID_SIDE_VIEW, MakeIcon(Letter("S", blue))},
        {ID_FRONT_VIEW, MakeIcon(Letter("F", blue))},
        // Four corners drawn in towards a box: the whole graph brought into the window.
        {ID_FIT_VIEW, MakeIcon([blue](QPainter& p) {
             p.setPen(Pen(QColor(90, 90, 90), 1));
             p.drawRect(QRectF(5, 4.5, 6, 6));
             p.setPen(Pen(blue, 1.5));
             for (const QPointF corner : {QPointF(1.5, 1.5), QPointF(14.5, 1.5), QPointF(1.5, 13.5),
                                          QPointF(14.5, 13.5)}) {
                 // Points both strokes inwards from whichever corner it is. From (14.5, 1.5) they
                 // run to (11, 1.5) and (14.5, 5).
                 const double dx = corner.x() < 8 ? 3.5 : -3.5;
                 const double dy = corner.y() < 7 ? 3.5 : -3.5;
                 p.drawLine(corner, corner + QPointF(dx, 0));
                 p.drawLine(corner, corner + QPointF(0, dy));
             }
         })},
    };
}

}  // namespace

std::map<int, QIcon> ToolBarIcons() {
    // The desktop's icon theme where it has an icon of the standard name, so that the toolbar
    // looks like the desktop's other programs; the drawings elsewhere.
    static const std::map<int, const char*> kThemeNames = {
        {framework::ID_FILE_NEW, "document-new"},
        {framework::ID_FILE_OPEN, "document-open"},
        {framework::ID_FILE_SAVE, "document-save"},
        {ID_EDIT_CUT, "edit-cut"},
        {ID_EDIT_COPY, "edit-copy"},
        {ID_EDIT_PASTE, "edit-paste"},
        {ID_FILE_PRINT, "document-print"},
        {ID_APP_ABOUT, "help-about"},
        {ID_MOVE_LEFT, "go-previous"},
        {ID_MOVE_UP, "go-up"},
        {ID_MOVE_RIGHT, "go-next"},
        {ID_MOVE_DOWN, "go-down"},
        {ID_ROTATE_RIGHT, "object-rotate-right"},
        {ID_ROTATE_LEFT, "object-rotate-left"},
        {ID_ZOOM_IN, "zoom-in"},
        {ID_ZOOM_OUT, "zoom-out"},
        {ID_HOME_VIEW, "go-home"},
        {ID_FIT_VIEW, "zoom-fit-best"},
    };
    // Starting from the full set means that a button has an icon whatever the theme offers. Rotate
    // up and down and the top, side and front views have no theme name, so they stay drawn.
    std::map<int, QIcon> icons = DrawnIcons();
    for (auto& [id, icon] : icons) {
        // The test comes before the replacement because fromTheme gives an empty icon for a name
        // the theme lacks, which would wipe out the drawing.
        if (const auto name = kThemeNames.find(id);
            name != kThemeNames.end() && QIcon::hasThemeIcon(name->second)) {
            icon = QIcon::fromTheme(name->second);
        }
    }
    return icons;
}
