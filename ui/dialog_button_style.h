#pragma once

#include <QProxyStyle>

namespace daytab {

// The application's style with one change: in a right-to-left dialog the
// buttons carry no icons.  With an icon, the style draws a button's text
// against its left edge in a right-to-left window and cuts off its end
// (Arabic "Cancel" loses a letter); without one the text stands whole in the
// middle.  Left-to-right dialogs keep the style's icons.
class DialogButtonStyle : public QProxyStyle {
public:
    // Over `base`, or over the platform's default style when it is null; takes
    // ownership of `base`.
    explicit DialogButtonStyle(QStyle* base = nullptr);

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
};

}  // namespace daytab
