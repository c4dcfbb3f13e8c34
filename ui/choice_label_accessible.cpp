#include "choice_label_accessible.h"

#include "ui/click_label.h"

#include <QAccessibleWidget>

namespace daytab {

namespace {

class ChoiceLabelInterface : public QAccessibleWidget {
public:
    ChoiceLabelInterface(ClickLabel& label, const QKeySequence& keys)
        : QAccessibleWidget(&label, QAccessible::Button), keys_(keys.toString(QKeySequence::NativeText))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return label().accessibleName().isEmpty() ? label().text() : label().accessibleName();
        case QAccessible::Accelerator:
            return keys_;
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && label().isEnabled())
            label().click();
    }
    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        return actionName == pressAction() ? QStringList{keys_} : QStringList();
    }

private:
    ClickLabel& label() const { return static_cast<ClickLabel&>(*widget()); }

    QString keys_;
};

} // namespace

void ChoiceLabelAccessible::Install(ClickLabel& label, const QKeySequence& keys)
{
    QAccessible::registerAccessibleInterface(new ChoiceLabelInterface(label, keys));
}

} // namespace daytab
