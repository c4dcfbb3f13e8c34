#pragma once

#include "storage/calendar_save.h"

#include <QCoreApplication>

class QWidget;

namespace daytab {

// The questions the window asks before Save or Read would lose something.
class FileQuestions {
    Q_DECLARE_TR_FUNCTIONS(daytab::FileQuestions)

public:
    // Before Save writes over a file that holds settings this window has not
    // read, or that cannot be read.  Of a changed file it says what the file
    // holds that the window does not show, and offers "Merge and Save" (the
    // default), "Replace" and "Cancel"; when the merge is refused it says
    // why and offers the other two.  Of a file that cannot be read it gives
    // Read's message and offers "Replace" and "Cancel" (the default).
    static SaveAnswer AskBeforeSave(QWidget* parent, const FileBeforeSave& look);

    // Before Read replaces unsaved changes: "Read" or "Cancel" (the default).
    // Whether to read.
    static bool AskBeforeRead(QWidget* parent);
    // Before Open Settings File replaces unsaved changes with the file at
    // `path`: "Open" or "Cancel" (the default).  Whether to open it.
    static bool AskBeforeOpen(QWidget* parent, const QString& path);

    // Before the program ends with unsaved changes: "Save" (the default),
    // "Discard" or "Cancel" (also Escape).
    enum class ClosingAnswer { Save, Discard, Cancel };
    static ClosingAnswer AskBeforeClosing(QWidget* parent);
};

} // namespace daytab
