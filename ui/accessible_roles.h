#pragma once

class QAbstractItemView;
class QLineEdit;
class QWidget;

namespace daytab {

// Accessible interfaces where Qt's own say less than the screen shows.

// The program's window as a frame, the role of a top-level window: Qt gives
// a plain widget the role "filler".  Before anything asks for the window's
// interface.
void ReadWindowAsFrame(QWidget& window);

// Tells a reader of the view's current item whenever the view gains the
// focus: Qt tells only of the view itself then, and of an item only when it
// becomes the current one.  A list or table entered with Tab is read with
// the item the keys start from.
void TellCurrentItemOnFocus(QAbstractItemView& view);

// A read-only box read as such: Qt's own interface calls every line edit
// editable.  Before anything asks for its interface.
void ReadAnswerBoxAsReadOnly(QLineEdit& box);

} // namespace daytab
