#pragma once

// Shared fixture of the window tests: a real F_Calendar opened on a known
// month, with helpers to find its controls and to press and read cells of the
// month view.

#include "calendar.h"
#include "f_calendar.h"
#include "picture_box.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class WindowTest : public testing::Test {
protected:
    // Opens the window on the month of `today`.
    void open(CalendarDate today)
    {
        window = std::make_unique<F_Calendar>();
        window->InitCalendar(today);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        window.reset();
        QLocale::setDefault(QLocale::system());
    }

    template <typename T = QWidget>
    T* control(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }

    PictureBox* picture() const { return control<PictureBox>("Picture2"); }
    QLineEdit* text(int n) const { return control<QLineEdit>(n == 1 ? "Text1" : n == 2 ? "Text2" : "Text3"); }
    QLabel* marker(int index) const { return control<QLabel>(index == 0 ? "Label6_0" : "Label6_1"); }
    bool markerShown(int index) const { return !marker(index)->isHidden(); }
    CalendarState& state() const { return window->calendarState(); }

    // The pixel at user position (x, y) of the month view.
    QPoint pixelAt(double x, double y) const { return picture()->toPixel(x, y); }
    // The centre pixel of the cell in column c, row r (both 1..7).
    QPoint cellCentre(int column, int row) const { return pixelAt((column - 1) * 100 + 50, (row - 1) * 100 + 50); }

    // What the month view shows now, one image pixel per widget pixel.
    QImage shown() const
    {
        QImage image = picture()->grab().toImage();
        image.setDevicePixelRatio(1);
        return image.scaled(picture()->size());
    }
    QColor colourAt(QPoint p) const { return shown().pixelColor(p); }

    void pressCell(int column, int row, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(picture(), button, Qt::NoModifier, cellCentre(column, row));
    }
    void clickChoice(int index) const
    {
        QTest::mouseClick(control<QLabel>(index == 0 ? "Label2_0" : "Label2_1"), Qt::LeftButton);
    }

    std::unique_ptr<F_Calendar> window;
};
