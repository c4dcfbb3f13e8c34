#include "range_count.h"

#include "model/working_calendar.h"
#include "text/working_days_count_text.h"
#include "ui/announcer.h"
#include "ui/month_view.h"
#include "ui/settings_owner.h"
#include "ui/window_layout.h"

#include <QLabel>

namespace daytab {

RangeCount::RangeCount(QWidget& window, MonthView& view, const SettingsOwner& settings)
    : QObject(&window), window_(window), view_(view), settings_(settings), label_(new QLabel(&window))
{
    label_->setObjectName(QStringLiteral("RangeCount"));
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label_->setMargin(2);
    // The dates of a long form go on to a third line.
    label_->setWordWrap(true);
    //: What a screen reader calls the count of working days between two
    //: dates selected in the month view.
    label_->setAccessibleName(tr("Working days counted"));
    // In twips, as the window's layout: right of the command buttons, in line
    // with the "Make" frame below, mirrored right to left.
    constexpr int kLeft = 4560, kTop = 240, kWidth = 1995, kHeight = 630;
    const int x = window.isRightToLeft() ? window.width() - Px(kLeft) - Px(kWidth) : Px(kLeft);
    label_->setGeometry(x, Px(kTop), Px(kWidth), Px(kHeight));
    label_->hide();
    connect(&view_, &MonthView::rangeChanged, this, [this] { show(true); });
    // Every change of the settings redraws the view.
    connect(&view_, &MonthView::redrawn, this, [this] { show(false); });
}

void RangeCount::show(bool announce)
{
    const std::optional<MonthView::Range> range = view_.range();
    if (!range) {
        label_->hide();
        return;
    }
    const QString text = WorkingDaysCountText(WorkingCalendar(settings_.state()), range->first, range->last);
    const bool changed = text != label_->text() || label_->isHidden();
    label_->setText(text);
    label_->show();
    if (announce || changed)
        Announcer::Announce(window_, text);
}

} // namespace daytab
