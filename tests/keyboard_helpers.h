#pragma once

// The window tests' fixture for the keyboard: real key events on the shown
// window, and the cell the month view's focus ring is drawn in.

#include "gui_helpers.h"

#include <QWindow>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace daytab {

// March 2024 starts on a Friday: its weeks run from 25 February (column 1,
// row 2) to 6 April (column 7, row 7); the 15th is at column 6, row 4.
constexpr CalendarDate kMarch15 = Ymd(2024, 3, 15);

// A test case's name for gtest: its `name`, with '_' for what is not a
// letter or digit.
template <typename Case>
std::string NameOfCase(const testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

// A cell of the month view: column 1..7, row 1 the header, 2..7 the weeks.
struct Cell {
    int column = 0, row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};
inline void PrintTo(const Cell& c, std::ostream* os)
{
    if (c.column == 0)
        *os << "(no focus cell)";
    else
        *os << "column " << c.column << ", row " << c.row;
}

struct Key {
    Key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) : key(k), modifiers(m) {}
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class KeyboardTest : public WindowTest {
protected:
    void openActive(CalendarDate today)
    {
        open(today);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A key pressed and released on the window, as the window system sends it.
    void press(Key k) const { QTest::keyClick(window->windowHandle(), k.key, k.modifiers); }
    void pressAll(const std::vector<Key>& keys) const
    {
        for (const Key& k : keys)
            press(k);
    }
    // A key held down: pressed, repeated once by the keyboard, released.
    void pressHeld(Qt::Key key, const QString& text) const
    {
        QTest::keyPress(window->windowHandle(), key);
        QTest::simulateEvent(window->windowHandle(), true, key, Qt::NoModifier, text, true);
        QTest::keyRelease(window->windowHandle(), key);
    }

    // From "<<", where the window opens, Shift+Tab goes back to the grid.
    void focusGrid() const
    {
        ASSERT_EQ(QApplication::focusWidget(), control("Command1_0"));
        press({Qt::Key_Backtab, Qt::ShiftModifier});
        ASSERT_EQ(QApplication::focusWidget(), picture());
    }

    QColor ringColour() const { return picture()->palette().color(QPalette::Highlight); }

    // The pixels of a cell, outline included.
    QRect cellPixels(int column, int row) const
    {
        return QRect(pixelAt((column - 1) * 100, (row - 1) * 100), pixelAt(column * 100, row * 100) - QPoint(1, 1));
    }

    // The cell the focus ring is drawn in; none when no ring is drawn, and
    // column -1 when the ring does not lie inside one cell.
    Cell ringCell() const
    {
        const QImage image = shown();
        QRect ring;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == ringColour())
                    ring |= QRect(x, y, 1, 1);
        if (ring.isEmpty())
            return {};
        for (int c = 1; c <= 7; ++c)
            for (int r = 1; r <= 7; ++r)
                if (cellPixels(c, r).adjusted(1, 1, -1, -1).contains(ring))
                    return {c, r};
        return {-1, -1};
    }

    // Where the grid shows `d`.
    Cell cellOf(CalendarDate d) const
    {
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 7; ++c)
                if (state().MonthGrid[r][c] == d)
                    return {c, r + 1};
        ADD_FAILURE() << "the grid does not show " << testing::PrintToString(d);
        return {};
    }
};

} // namespace daytab
