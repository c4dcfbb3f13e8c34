// The yardsticks for the start-up time, each a window of the calendar
// window's size that shows and runs until it is ended
// (bench/first_text_frame.py times it to its first frame with text):
//   startup_yardstick bare WIDTH HEIGHT      one button and one label
//   startup_yardstick widgets WIDTH HEIGHT   the calendar window's kinds and
//       numbers of widgets, at its places and with its captions, and nothing
//       else: no icon, no font of its own, no month drawing
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int Px(int twips) { return twips / 15; }

template <typename Widget, typename... Args>
Widget* Put(QWidget* parent, int left, int top, int width, int height, Args&&... args)
{
    auto* w = new Widget(std::forward<Args>(args)..., parent);
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
    return w;
}

void AddBare(QWidget* window)
{
    Put<QPushButton>(window, 1500, 300, 855, 375, QStringLiteral("Read"));
    Put<QLabel>(window, 1500, 960, 2595, 315, QStringLiteral("Month/Year"));
}

void AddCalendarWidgets(QWidget* window)
{
    for (const auto& [left, caption] : {std::pair{3480, "Done"}, {2460, "Save"}, {1500, "Read"}})
        Put<QPushButton>(window, left, 300, 855, 375, QString::fromLatin1(caption));

    auto* panel = Put<QFrame>(window, 360, 960, 3975, 3015);
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    for (const auto& [left, caption] : {std::pair{60, "<<"}, {360, "<"}, {3240, ">"}, {3540, ">>"}})
        Put<QPushButton>(panel, left, 60, 315, 315, QString::fromLatin1(caption));
    Put<QLabel>(panel, 660, 60, 2595, 315, QStringLiteral("Month/Year"))->setFrameStyle(QFrame::Box | QFrame::Plain);
    Put<QWidget>(panel, 60, 420, 3795, 2475);

    auto* make = Put<QGroupBox>(window, 4560, 960, 1995, 855, QStringLiteral("Make"));
    for (const auto& [top, caption] : {std::pair{240, "Working Day"}, {540, "Non-Working Day"}}) {
        Put<QLabel>(make, 180, top, 255, 255, QStringLiteral("-->"))->hide();
        Put<QLabel>(make, 480, top, 1335, 255, QString::fromLatin1(caption));
    }

    auto* calculator = Put<QGroupBox>(window, 4560, 1980, 1935, 1995, QStringLiteral("WorkDay Calculator"));
    Put<QLineEdit>(calculator, 480, 360, 1035, 315);
    Put<QLabel>(calculator, 600, 720, 615, 255, QStringLiteral("Plus"));
    Put<QLineEdit>(calculator, 300, 1020, 555, 315);
    Put<QLabel>(calculator, 960, 1080, 855, 255, QStringLiteral("WorkDays"));
    Put<QLabel>(calculator, 240, 1620, 315, 255, QStringLiteral("="));
    Put<QLineEdit>(calculator, 600, 1560, 1095, 315);
}

} // namespace

int main(int argc, char* argv[])
{
    const bool bare = argc == 4 && std::strcmp(argv[1], "bare") == 0;
    const bool widgets = argc == 4 && std::strcmp(argv[1], "widgets") == 0;
    const int width = argc == 4 ? std::atoi(argv[2]) : 0;
    const int height = argc == 4 ? std::atoi(argv[3]) : 0;
    if (!(bare || widgets) || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: %s bare|widgets WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(width, height);
    if (bare)
        AddBare(&window);
    else
        AddCalendarWidgets(&window);
    window.show();
    return app.exec();
}
