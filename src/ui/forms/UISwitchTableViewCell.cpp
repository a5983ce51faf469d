#include "ui/forms/UISwitchTableViewCell.h"

#include "core/database/VQOptionDao.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/Switch.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {
Q_LOGGING_CATEGORY(lcOptionSwitch, "ledrix.ui.options")
} // namespace

UISwitchTableViewCell::UISwitchTableViewCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : platform::ui::TableViewCell(style, reuseIdentifier, parent)
{
    auto* control = new platform::ui::Switch(this);
    switchView = control;
    platform::ui::addTarget(
        control, platform::ui::ControlEvent::ValueChanged, [this, control] { action(control); }, this);
    layoutSubviews();
}

void UISwitchTableViewCell::action(platform::ui::Switch* control)
{
    if (!control)
        return;
    const bool on = control->isOn();
    if (!VQOptionDao::setOptionValue(on ? QStringLiteral("1") : QStringLiteral("0"), text)) {
        qCWarning(lcOptionSwitch) << "option" << text << "could not be stored; the switch goes back";
        control->setOn(!on);
        return;
    }
    if (switchBlock)
        switchBlock(on);
}

void UISwitchTableViewCell::layoutSubviews()
{
    platform::ui::TableViewCell::layoutSubviews();
    if (switchView)
        switchView->move(width() - 20 - switchView->width(), (height() - switchView->height()) / 2);
}
