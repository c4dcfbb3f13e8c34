#include "ui/dialog_button_style.h"

#include <QGuiApplication>
#include <QWidget>

namespace daytab {

DialogButtonStyle::DialogButtonStyle(QStyle* base) : QProxyStyle(base) {}

int DialogButtonStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* data) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
        const bool rightToLeft = widget != nullptr ? widget->isRightToLeft() : QGuiApplication::isRightToLeft();
        if (rightToLeft)
            return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, data);
}

}  // namespace daytab
