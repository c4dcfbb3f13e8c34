#pragma once

#include <QString>

class QWidget;

namespace daytab {

// Tells screen readers of a result that shows away from the keyboard focus:
// the calculator's answer, a mark, an import, a removal, a Save or a merge,
// a region chosen, the title's unsaved mark, a file that cannot be read.
// Every such result goes through Announce, whatever made it.
//
// Each window (the main window, a dialog) has one announcement line of its
// own, made when it first announces: a child of no size that a screen
// reader sees as a notification named by the text last announced.  Each
// announcement renames it and shows it anew, which reaches AT-SPI as a name
// change and a "showing" state change of a notification, the events Orca
// speaks a notification on without moving the focus.  The results of one
// pass of the event loop are told together, one line each, once control
// returns to it: a reader reads the name when it gets the event, and would
// hear only the last of several.  What is announced while no reader
// listens (a notice at start-up, before the reader has connected) is told
// again once one does.
class Announcer {
public:
    // Announces `text` in the window of `source`.  An empty text is not
    // announced.
    static void Announce(QWidget& source, const QString& text);

    // The text last announced in the window of `source`, with what is still
    // to be told; empty before the first announcement.
    static QString LastAnnouncement(const QWidget& source);
};

} // namespace daytab
