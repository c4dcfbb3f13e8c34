#pragma once

class QDateEdit;
class QWidget;

namespace daytab {

// Accessible interfaces where Qt's own say less than the screen shows.

// The program's window as a frame, the role of a top-level window: Qt gives
// a plain widget the role "filler".  Before anything asks for the window's
// interface.
void ReadWindowAsFrame(QWidget& window);

// A date box read by its text only: Qt's interface for a date box reports a
// value of 0 beside the date, which a reader speaks.  Its name is its
// label's (the label's buddy).  Before anything asks for its interface.
void ReadDateEditAsText(QDateEdit& box);

} // namespace daytab
