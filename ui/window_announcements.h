#pragma once

#include <QObject>

class QLineEdit;
class QWidget;

namespace daytab {

// The window's results that screen readers are told of as they happen,
// through Announcer: the calculator's answer whenever the answer box gets
// one, and the title's unsaved mark when it comes and goes (the title's new
// name is told too).  A child of the window.
class WindowAnnouncements : public QObject {
    Q_OBJECT

public:
    WindowAnnouncements(QWidget& window, QLineEdit& answer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool modified_ = false;
};

} // namespace daytab
