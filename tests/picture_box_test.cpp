// The drawing surface on its own: a batch draws exactly what the same calls
// draw one by one, batches nest, and a change repaints only the pixels it
// touched.

#include "picture_box.h"

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace daytab {

namespace {

// A shown 350 by 350 box in user units of 700 by 700, as the month view has.
std::unique_ptr<PictureBox> ShownBox()
{
    auto box = std::make_unique<PictureBox>();
    box->resize(350, 350);
    box->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    box->setScale(700, 700);
    return box;
}

// Cells drawn as the month view draws them: a fill, an outline and a line
// of text each, with the fills after the first text going through an open
// painter in a batch.
void DrawCells(PictureBox& box)
{
    const QColor colours[] = {Qt::white, Qt::lightGray, QColor(0, 0, 128)};
    for (int i = 0; i < 6; ++i) {
        const double x = (i % 3) * 100, y = (i / 3) * 100;
        box.fillRect(x, y, x + 100, y + 100, colours[i % 3]);
        box.drawOutline(x, y, x + 100, y + 100, Qt::black);
        box.setTextColor(colours[(i + 1) % 3]);
        box.setTextPosition(x + 20, y);
        box.print(QString::number(i + 28));
    }
    box.fillRect(0, 250, 300, 260, Qt::red);
}

// The box's pixels as shown on screen.
QImage Shown(PictureBox& box)
{
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct BatchCase {
    const char* name;
    std::function<void(PictureBox&)> draw;

    friend void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }
};

class PictureBoxBatch : public testing::TestWithParam<BatchCase> {};

TEST_P(PictureBoxBatch, DrawsTheSamePixelsAsSingleCalls)
{
    const auto plain = ShownBox();
    DrawCells(*plain);
    const QImage expected = Shown(*plain);

    const auto batched = ShownBox();
    GetParam().draw(*batched);
    const QImage got = Shown(*batched);
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected) << "the batch drew other pixels";
    // The drawing is there, so the comparison means something: the second
    // cell's fill below its text, and the red bar.
    EXPECT_EQ(got.pixelColor(batched->toPixel(150, 80)), QColor(Qt::lightGray));
    EXPECT_EQ(got.pixelColor(batched->toPixel(50, 255)), QColor(Qt::red));
}

INSTANTIATE_TEST_SUITE_P(PictureBox, PictureBoxBatch,
    testing::Values(
        BatchCase{"OneBatch",
                  [](PictureBox& box) {
                      const PictureBox::Batch batch(box);
                      DrawCells(box);
                  }},
        BatchCase{"NestedBatches",
                  [](PictureBox& box) {
                      const PictureBox::Batch outer(box);
                      {
                          const PictureBox::Batch inner(box);
                          DrawCells(box);
                      }
                      // The outer batch goes on after the inner one ended.
                      box.fillRect(0, 250, 300, 260, Qt::red);
                  }},
        BatchCase{"BatchesInARow",
                  [](PictureBox& box) {
                      {
                          const PictureBox::Batch first(box);
                          DrawCells(box);
                      }
                      const PictureBox::Batch second(box);
                      DrawCells(box);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// The areas of the paint events a widget receives.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;
    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++events;
        }
        return false;
    }
};

TEST(PictureBox, RepaintsOnlyWhatChanged)
{
    const auto box = ShownBox();
    QCoreApplication::processEvents();
    PaintSpy spy(*box);

    // One cell, 50 by 50 pixels at (100, 50): its fill and outline.
    box->fillRect(200, 100, 300, 200, Qt::lightGray);
    box->drawOutline(200, 100, 300, 200, Qt::black);
    QCoreApplication::processEvents();
    EXPECT_GT(spy.events, 0);
    EXPECT_TRUE(QRegion(95, 45, 60, 60).contains(spy.painted.boundingRect())) << "painted beyond the cell";
    EXPECT_TRUE(spy.painted.contains(QRect(100, 50, 50, 50))) << "the cell itself was not repainted";

    // A batch of two cells far apart asks for one repaint, which covers
    // both and leaves out the corner of the box that neither touches.
    spy.painted = {};
    spy.events = 0;
    {
        const PictureBox::Batch batch(*box);
        box->fillRect(0, 0, 100, 100, Qt::white);
        box->setTextColor(Qt::black);
        box->setTextPosition(20, 0);
        box->print(QStringLiteral("Sun"));
        box->fillRect(100, 100, 200, 200, Qt::white);
        QCoreApplication::processEvents();
        EXPECT_EQ(spy.events, 0) << "repainted before the batch ended";
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.events, 1);
    EXPECT_TRUE(spy.painted.contains(QRect(0, 0, 100, 100)));
    EXPECT_FALSE(spy.painted.intersects(QRect(200, 200, 150, 150))) << "repainted the untouched corner";
}

} // namespace

} // namespace daytab
