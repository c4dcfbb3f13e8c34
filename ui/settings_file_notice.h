#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace daytab {

// A notice about the settings file along the bottom of the window, for what
// the user must know but did not ask about: the file read at start-up is
// damaged or cannot be read, or some of its names were left out.  No box
// comes up: the window grows by the notice's height while it is shown, the
// rest of its layout stays as it is, and the notice stays until its Dismiss
// button is pressed or a Read succeeds.  Screen readers are told of it when
// it appears, through the window's announcements (Announcer).
class SettingsFileNotice : public QFrame {
    Q_OBJECT

public:
    // A child of `window`, hidden.
    explicit SettingsFileNotice(QWidget& window);

    // Shows `text` (plain text, wrapped), in place of any earlier notice.
    void showNotice(const QString& text);
    // The notice goes and the window takes its own size again.
    void dismiss();

    QString text() const;

private:
    QWidget& window_;
    QLabel* text_;
    QPushButton* dismiss_;
    QSize windowSize_;   // the window's size without the notice
};

} // namespace daytab
