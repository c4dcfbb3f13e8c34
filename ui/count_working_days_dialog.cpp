#include "count_working_days_dialog.h"

#include "model/working_calendar.h"
#include "text/date_text.h"
#include "text/working_days_count_text.h"
#include "ui/announcer.h"
#include "ui/calculator_marks.h"
#include "ui/settings_owner.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace daytab {

void CountWorkingDaysDialog::Open(const SettingsOwner& settings, QWidget& window, CalendarDate from, CalendarDate to)
{
    QDialog dialog(&window);
    dialog.setObjectName(QStringLiteral("CountWorkingDaysDialog"));
    //: Title of the dialog that counts the working days between two dates.
    dialog.setWindowTitle(tr("Count Working Days"));
    const auto dateBox = [&dialog](const char* name, CalendarDate d) {
        auto* box = new QLineEdit(d.isNull() ? QString() : ShortDateText(d), &dialog);
        box->setObjectName(QString::fromLatin1(name));
        CalculatorMarks::WatchDateBox(*box);
        return box;
    };
    QLineEdit* first = dateBox("CountFrom", from);
    QLineEdit* second = dateBox("CountTo", to);
    auto* result = new QLabel(&dialog);
    result->setObjectName(QStringLiteral("CountResult"));
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    //: What a screen reader calls the count of working days in the dialog.
    result->setAccessibleName(tr("Working days counted"));
    // Worked out as the dates are typed; nothing while one names no date.
    const auto count = [&] {
        const CalendarDate a = ParseDateText(first->text()), b = ParseDateText(second->text());
        result->setText(a.isNull() || b.isNull() ? QString()
                                                 : WorkingDaysCountText(WorkingCalendar(settings.state()), a, b));
    };
    QObject::connect(first, &QLineEdit::textChanged, &dialog, count);
    QObject::connect(second, &QLineEdit::textChanged, &dialog, count);
    count();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    //: Button of the dialog: counts the working days between the two dates.
    QPushButton* countButton = buttons->addButton(tr("C&ount"), QDialogButtonBox::ActionRole);
    countButton->setObjectName(QStringLiteral("CountButton"));
    countButton->setDefault(true);
    QObject::connect(countButton, &QPushButton::clicked, &dialog, [&] {
        const CalendarDate example = ParseDateText(first->text()).isNull() ? from : ParseDateText(first->text());
        const bool firstDate = CalculatorMarks::CheckDateBox(*first, example);
        const bool secondDate = CalculatorMarks::CheckDateBox(*second, example);
        if (!firstDate || !secondDate) {
            (firstDate ? second : first)->setFocus(Qt::OtherFocusReason);
            return;
        }
        count();
        Announcer::Announce(dialog, result->text());
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* form = new QFormLayout;
    //: The first of the two dates to count between; & marks the key (Alt+F).
    form->addRow(tr("&From:"), first);
    //: The second of the two dates to count between; & marks the key (Alt+T).
    form->addRow(tr("&To:"), second);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(result);
    layout->addWidget(buttons);
    first->selectAll();
    first->setFocus(Qt::OtherFocusReason);
    dialog.exec();
}

} // namespace daytab
