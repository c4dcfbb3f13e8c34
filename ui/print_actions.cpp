/*
 * Turns the month or year on view into a printed page or a PDF. Both menu actions start in
 * choosePrintout, whose Printout carries the range, the month, today's date and the week number
 * preference; an empty answer ends the action with nothing done. Printing then hands the Printout
 * to a preview that calls printOn whenever it needs the pages, while the export asks for a path
 * and calls writePdf. Both ways end in PaintPrintout with the current settings, so paper and PDF
 * differ only in the device painted on.
 */
#include "print_actions.h"

#include "model/calendar_state.h"
#include "storage/safe_file.h"
#include "text/date_text.h"
#include "text/message_text.h"
#include "ui/announcer.h"
#include "ui/message_box.h"
#include "ui/settings_owner.h"
#include "ui/user_preferences.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace daytab {

namespace {

// The printable area of a printer's or a PDF writer's page, in the
// coordinates its painter starts with.
QRectF PrintableArea(const QPaintDevice& device)
{
    // Outside full-page mode the device's size already leaves out the margins and the painter's
    // origin lies inside them, hence the corner at 0, 0.
    return QRectF(0, 0, device.width(), device.height());
}

// The PDF file name offered: "daytab-2027.pdf", "daytab-2027-03.pdf".
QString OfferedFileName(const Printout& printout)
{
    const QString year = QString::number(printout.month.year());
    if (printout.range == Printout::Range::Year)
        return QStringLiteral("daytab-%1.pdf").arg(year);
    return QStringLiteral("daytab-%1-%2.pdf").arg(year).arg(static_cast<int>(printout.month.month()), 2, 10, QLatin1Char('0'));
}

} // namespace

PrintActions::PrintActions(QWidget& window, const SettingsOwner& settings, std::function<CalendarDate()> today)
    : QObject(&window), window_(window), settings_(settings), today_(std::move(today)),
      print_(new QAction(tr("&Print…"), this)), exportPdf_(new QAction(tr("E&xport PDF…"), this)),
      folder_(QDir::homePath())
{
    setObjectName(QStringLiteral("PrintActions"));
    print_->setObjectName(QStringLiteral("Print"));
    print_->setShortcut(QKeySequence::Print);
    exportPdf_->setObjectName(QStringLiteral("ExportPdf"));
    // Each runs once the menu it was chosen in has closed.
    connect(print_, &QAction::triggered, this, &PrintActions::print, Qt::QueuedConnection);
    connect(exportPdf_, &QAction::triggered, this, &PrintActions::exportPdf, Qt::QueuedConnection);
}

std::optional<Printout> PrintActions::choosePrintout()
{
    // Copied before the box opens, so the button texts and the printout name the same month.
    const CalendarDate shown = settings_.state().CurrentMonth;
    QMessageBox box(QMessageBox::Question, ProgramName(), tr("What do you want to print?"), QMessageBox::Cancel,
                    &window_);
    box.setObjectName(QStringLiteral("PrintoutQuestion"));
    //: A button: the whole year of the month shown, on one page.  %1 is the year.
    QPushButton* year = box.addButton(tr("&Year Planner %1").arg(YearText(shown.year())),
                                      QMessageBox::AcceptRole);
    year->setObjectName(QStringLiteral("PrintYear"));
    //: A button: only the month shown.  %1 is the month and its year, "March 2027".
    QPushButton* month = box.addButton(tr("&Month: %1").arg(LongMonthTitle(shown)), QMessageBox::AcceptRole);
    month->setObjectName(QStringLiteral("PrintMonth"));
    box.setDefaultButton(year);
    ExecMessageBox(box);
    // Both buttons have the accept role, so only the clicked button itself tells them apart;
    // Cancel and Escape match neither.
    if (box.clickedButton() != year && box.clickedButton() != month)
        return std::nullopt;
    Printout printout;
    printout.range = box.clickedButton() == year ? Printout::Range::Year : Printout::Range::Month;
    // Set for a year too: its file name takes the year from this date.
    printout.month = shown;
    printout.today = today_ ? today_() : CalendarDate();
    printout.weekNumbers = WeekNumbersPreferred();
    return printout;
}

void PrintActions::printOn(QPrinter& printer, const Printout& printout) const
{
    QPainter painter(&printer);
    PaintPrintout(painter, PrintableArea(printer), settings_.state(), printout);
}

bool PrintActions::writePdf(const Printout& printout, const QString& path)
{
    // Remembered before the write, so the next dialog opens here even if the write fails.
    folder_ = QFileInfo(path).absolutePath();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The PDF is built in memory, and this block must close before the buffer is read: the
        // painter ends first, then the writer, which completes the document.
        QPdfWriter writer(&buffer);
        writer.setTitle(PrintoutTitle(printout));
        writer.setCreator(ProgramName());
        writer.setResolution(300);
        // Set before the painter starts, as that lays out the first page. At 300 dpi the 277 by
        // 190 mm inside the margins give about 3270 by 2240 pixels.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        PaintPrintout(painter, PrintableArea(writer), settings_.state(), printout);
    }
    if (const std::optional<QString> problem = WriteFileSafely(path, buffer.data())) {
        ShowProblem(window_, tr("Cannot write the PDF file \"%1\".\n%2").arg(IsolatedPath(path), *problem));
        return false;
    }
    //: Told to a screen reader once the PDF file is written; %1 is its name.
    Announcer::Announce(window_, tr("PDF file written: %1").arg(IsolatedPath(QFileInfo(path).fileName())));
    return true;
}

QString PrintActions::askForPdfFile(const Printout& printout)
{
    //: The file dialog's filter: keep "(*.pdf)" as it is.
    QFileDialog dialog(&window_, tr("Export PDF"), folder_, tr("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("ExportPdfDialog"));
    // Qt's own dialog: the same on every desktop, and one that can be driven.
    // It asks before it replaces a file.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets this one: "plan" becomes "plan.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(OfferedFileName(printout));
    dialog.setFont(window_.font());
    // A cancelled dialog gives an empty path, which exportPdf takes as nothing to write.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void PrintActions::exportPdf()
{
    const std::optional<Printout> printout = choosePrintout();
    if (!printout)
        return;
    const QString path = askForPdfFile(*printout);
    if (!path.isEmpty())
        (void)writePdf(*printout, path);
}

void PrintActions::print()
{
    const std::optional<Printout> printout = choosePrintout();
    if (!printout)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(PrintoutTitle(*printout));
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, &window_);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(tr("Print Preview"));
    // The preview asks again after a change of page layout and for the printing itself, so each
    // call paints the whole printout afresh. Capturing it by reference works because exec() blocks
    // and the preview is destroyed before the printout and the printer.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this, &printout](QPrinter* target) { printOn(*target, *printout); });
    preview.exec();
}

} // namespace daytab
