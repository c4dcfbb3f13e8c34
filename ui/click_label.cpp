#include "click_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace daytab {

void ClickLabel::setKey(const QKeySequence& key)
{
    const QString name = key.toString(QKeySequence::PortableText);
    const QString letter = name.section(u'+', -1);
    letter_ = letter.size() == 1 ? letter.front() : QChar();
    update();
}

void ClickLabel::paintEvent(QPaintEvent* /*event*/)
{
    // The caption with its ampersands doubled and the key's letter marked,
    // drawn as the style draws a mnemonic; without a key, the caption alone.
    const qsizetype at = letter_.isNull() ? -1 : text().indexOf(letter_, 0, Qt::CaseInsensitive);
    QString marked = text();
    marked.replace(u'&', QStringLiteral("&&"));
    if (at >= 0)
        marked.insert(at + text().left(at).count(u'&'), u'&');
    QPainter painter(this);
    drawFrame(&painter);
    const QRect inside = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextShowMnemonic;
    style()->drawItemText(&painter, inside, flags, palette(), isEnabled(), marked, foregroundRole());
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed_ = false;
    event->accept();
}

} // namespace daytab
