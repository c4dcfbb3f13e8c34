#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

namespace daytab {

// Where a window opens when the same user has others open: each takes the
// first free place of a cascade, `first`, then one step down and to the
// right for each window before it, so that a second window never hides the
// first.  The places taken are kept in a small record in the user's runtime
// folder ($XDG_RUNTIME_DIR/daytab-windows), one line for each open window
// with its process and its place; a window gives its place back when it
// goes, and the place of a process that has ended (killed, crashed) counts
// as free.
class WindowCascade : public QObject {
    Q_OBJECT

public:
    // One step of the cascade: about a title bar's height.
    static constexpr int kStep = 28;

    // Takes the first free place for `window` (becoming its child, it gives
    // the place back when the window goes) and moves the window there.
    // Without a runtime folder, or when the record cannot be used, the
    // window goes to `first`.
    static void Place(QWidget& window, QPoint first);

    // The record's path: empty when the user has no runtime folder.
    static QString RecordPath();

    ~WindowCascade() override;

private:
    WindowCascade(QWidget& window, QString token);

    QString token_;   // this window's line in the record
};

} // namespace daytab
