#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QStringList>
#include <QWidget>

namespace daytab {

namespace {

// The announcement line of one window: no size, no focus, no painting; only
// its accessible interface tells anything.
class AnnouncementLine : public QWidget {
public:
    explicit AnnouncementLine(QWidget& window) : QWidget(&window)
    {
        setObjectName(QStringLiteral("AnnouncementLine"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }

    // What was announced, and what is still to be told: the results of one
    // pass of the event loop are told together, so that none is lost to
    // the next.
    QString text;
    QStringList pending;
    bool untold = false;   // told while no reader listened

    void tell()
    {
        if (pending.isEmpty())
            return;
        text = pending.join(QLatin1Char('\n'));
        pending.clear();
        tellAgain();
    }

    void tellAgain()
    {
        // Hidden and shown again, so that the same text said twice is told
        // twice.
        hide();
        show();
        untold = !QAccessible::isActive();
        if (!untold) {
            QAccessibleEvent renamed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }
};

class AnnouncementInterface : public QAccessibleWidget {
public:
    explicit AnnouncementInterface(AnnouncementLine& line) : QAccessibleWidget(&line, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const AnnouncementLine*>(widget())->text;
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Of no size, it is never drawn, but it stands for what is shown.
        s.invisible = widget()->isHidden();
        s.offscreen = false;
        s.readOnly = true;
        return s;
    }
};

// What was announced before a screen reader connected (a notice at
// start-up) is told once one does.
class LateReaders : public QAccessible::ActivationObserver {
public:
    LateReaders() { QAccessible::installActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        for (QWidget* window : QApplication::topLevelWidgets())
            for (auto* child : window->findChildren<QWidget*>(QStringLiteral("AnnouncementLine"), Qt::FindDirectChildrenOnly))
                if (auto* line = dynamic_cast<AnnouncementLine*>(child); line != nullptr && line->untold)
                    line->tellAgain();
    }
};

AnnouncementLine* LineOf(const QWidget& source)
{
    return dynamic_cast<AnnouncementLine*>(
        source.window()->findChild<QWidget*>(QStringLiteral("AnnouncementLine"), Qt::FindDirectChildrenOnly));
}

} // namespace

void Announcer::Announce(QWidget& source, const QString& text)
{
    if (text.isEmpty())
        return;
    AnnouncementLine* line = LineOf(source);
    if (line == nullptr) {
        // Kept to the end: the observers' list outlives the program's statics.
        [[maybe_unused]] static const LateReaders* lateReaders = new LateReaders;
        line = new AnnouncementLine(*source.window());
        QAccessible::registerAccessibleInterface(new AnnouncementInterface(*line));
    }
    if (line->pending.isEmpty())
        QMetaObject::invokeMethod(line, [line] { line->tell(); }, Qt::QueuedConnection);
    line->pending.append(text);
}

QString Announcer::LastAnnouncement(const QWidget& source)
{
    const AnnouncementLine* line = LineOf(source);
    if (line == nullptr)
        return QString();
    return line->pending.isEmpty() ? line->text : line->pending.join(QLatin1Char('\n'));
}

} // namespace daytab
