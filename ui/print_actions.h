#pragma once

#include "ui/year_planner.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QPrinter;
class QWidget;

namespace daytab {

class SettingsOwner;

// Paper and PDF: "Print…" shows the printout in a preview, from which it is
// printed, and "Export PDF…" writes it to a file chosen in a file dialog
// (which asks before it replaces a file).  Both first ask what to print:
// the whole year of the month shown as a planner on one page, or the month
// alone.  The actions belong to the month view's menu.
class PrintActions : public QObject {
    Q_OBJECT

public:
    // Prints what `settings` holds, for `window`; `today` tells the day
    // marked as today.  The object is a child of the window.
    PrintActions(QWidget& window, const SettingsOwner& settings, std::function<CalendarDate()> today);

    QAction* printAction() const { return print_; }
    QAction* exportPdfAction() const { return exportPdf_; }

    // The question what to print; nothing when it is cancelled.
    std::optional<Printout> choosePrintout();
    // Writes `printout` as a PDF file of one page per month or year (A4,
    // landscape) at `path`.  A write that fails is reported in a box, and
    // the answer is false; true once the file is on the disk.
    [[nodiscard]] bool writePdf(const Printout& printout, const QString& path);
    // Paints `printout` on `printer`'s pages.
    void printOn(QPrinter& printer, const Printout& printout) const;

private:
    void print();
    void exportPdf();
    QString askForPdfFile(const Printout& printout);

    QWidget& window_;
    const SettingsOwner& settings_;
    std::function<CalendarDate()> today_;
    QAction* print_;
    QAction* exportPdf_;
    QString folder_;   // where the file dialog opens: the folder of the last file written
};

} // namespace daytab
