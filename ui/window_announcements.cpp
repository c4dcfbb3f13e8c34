#include "window_announcements.h"

#include "ui/announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

namespace daytab {

WindowAnnouncements::WindowAnnouncements(QWidget& window, QLineEdit& answer)
    : QObject(&window), window_(window), modified_(window.isWindowModified())
{
    setObjectName(QStringLiteral("WindowAnnouncements"));
    window.installEventFilter(this);
    connect(&answer, &QLineEdit::textChanged, this, [this](const QString& text) {
        //: What a screen reader is told when the calculator gives an answer:
        //: the date in the answer box ("Resulting date: 1/4/2027").
        if (!text.isEmpty())
            Announcer::Announce(window_, tr("Resulting date: %1").arg(text));
    });
}

bool WindowAnnouncements::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::ModifiedChange && window_.isWindowModified() != modified_) {
        modified_ = window_.isWindowModified();
        // The title is the window's name; Qt tells only of a new title, not
        // of its mark.
        if (QAccessible::isActive()) {
            QAccessibleEvent renamed(&window_, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
        Announcer::Announce(window_, modified_
                                         //: Told to a screen reader when the title gets its mark "*":
                                         //: the window shows settings that are not saved.
                                         ? tr("Unsaved changes")
                                         //: Told to a screen reader when the title loses its mark "*".
                                         : tr("No unsaved changes"));
    }
    return false;
}

} // namespace daytab
