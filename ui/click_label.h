#pragma once

#include <QKeySequence>
#include <QLabel>

namespace daytab {

// A label that reports a click: a left-button press and release, both on the
// label.  A double-click is one click.  Given the key that clicks it (Alt and
// a letter), it underlines the first such letter of its caption, as a
// mnemonic is shown; its text stays the caption.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Reports a click, as a click with the mouse does.
    void click() { emit clicked(); }

    // The key that clicks the label; its letter is shown underlined.
    void setKey(const QKeySequence& key);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    QChar letter_;   // the key's letter, or none
};

} // namespace daytab
