#include "settings_file_notice.h"

#include "ui/announcer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace daytab {

SettingsFileNotice::SettingsFileNotice(QWidget& window)
    : QFrame(&window), window_(window), text_(new QLabel(this)),
      //: Button of the notice about the settings file at the bottom of the
      //: window: takes the notice away.
      dismiss_(new QPushButton(tr("Dismiss"), this))
{
    setObjectName(QStringLiteral("SettingsFileNotice"));
    //: What a screen reader calls the notice about the settings file at the
    //: bottom of the window.
    setAccessibleName(tr("Settings file notice"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    text_->setObjectName(QStringLiteral("SettingsFileNoticeText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dismiss_->setObjectName(QStringLiteral("DismissSettingsFileNotice"));
    dismiss_->setAutoDefault(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(text_, 1);
    layout->addWidget(dismiss_, 0, Qt::AlignTop);
    connect(dismiss_, &QPushButton::clicked, this, &SettingsFileNotice::dismiss);
    // Along the bottom edge, the window's width, whichever way it reads.
    setGeometry(0, window.height(), window.width(), 0);
    hide();
}

QString SettingsFileNotice::text() const
{
    return isHidden() ? QString() : text_->text();
}

void SettingsFileNotice::showNotice(const QString& text)
{
    if (isHidden())
        windowSize_ = window_.size();
    text_->setText(text);
    setAccessibleDescription(text);
    // As tall as the text needs at the window's width.
    const int width = windowSize_.width();
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    const int textWidth = width - margins.left() - margins.right() - layout()->spacing() -
                          dismiss_->sizeHint().width();
    const int height = std::max(text_->heightForWidth(textWidth), dismiss_->sizeHint().height()) + margins.top() +
                       margins.bottom();
    window_.setFixedSize(width, windowSize_.height() + height);
    setGeometry(0, windowSize_.height(), width, height);
    show();
    // Told without moving the focus, as the window's other results are.
    Announcer::Announce(*this, text);
}

void SettingsFileNotice::dismiss()
{
    if (isHidden())
        return;
    // Hiding the focused button passes the focus on in the window.
    hide();
    window_.setFixedSize(windowSize_);
}

} // namespace daytab
