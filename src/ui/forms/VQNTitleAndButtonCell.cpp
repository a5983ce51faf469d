#include "ui/forms/VQNTitleAndButtonCell.h"

#include "core/screens/InterfaceFiles.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/ControlEvents.h"
#include "reservations/VQNTitleAndDetailObjectModel.h"
#include "staff/VQGuider.h"
#include "ui/controls/VQButton.h"
#include "ui/forms/FormCellSupport.h"

#include <QLabel>
#include <QResizeEvent>

namespace vqntitleandbuttoncell_detail {

const bool registered = InterfaceFiles::registerView<VQNTitleAndButtonCell>(QStringLiteral("VQNTitleAndButtonCell"));

} // namespace vqntitleandbuttoncell_detail

VQNTitleAndButtonCell::VQNTitleAndButtonCell(QWidget* parent)
    : VQNTableViewCell(Style::Default, QStringLiteral("VQNTitleAndButtonCell"), parent)
{
    resize(600, 60);
    customTitleLabel = new QLabel(this);
    descButton = new VQButton(this);
}

void VQNTitleAndButtonCell::awakeFromNib()
{
    VQNTableViewCell::awakeFromNib();
    initBind();
}

void VQNTitleAndButtonCell::initBind()
{
    platform::ui::addTarget(
        descButton, platform::ui::ControlEvent::TouchUpInside,
        [this] {
            if (!tapButtonBlock)
                return;
            // The completion writes into the datum even if the row is reused or gone meanwhile.
            const std::shared_ptr<VQNTitleAndDetailObjectModel> datum = obj;
            const QPointer<VQNTitleAndButtonCell> cell(this);
            tapButtonBlock(datum ? datum->obj : nullptr, [datum, cell](std::shared_ptr<VQGuider> chosen) {
                if (datum)
                    datum->obj = std::move(chosen);
                if (cell && cell->obj == datum)
                    cell->refreshUI();
            });
        },
        this);
}

void VQNTitleAndButtonCell::configureCellWithModel(const std::shared_ptr<VQObject>& model)
{
    obj = std::dynamic_pointer_cast<VQNTitleAndDetailObjectModel>(model);
    customTitleLabel->setText(obj ? obj->customTitle : QString());
    refreshUI();
    processControlEditable();
}

void VQNTitleAndButtonCell::refreshUI()
{
    QString title = VQInternationalControl::localizedText(QStringLiteral("无"));
    if (obj && obj->obj)
        title = QStringLiteral("%1 %2").arg(obj->obj->jobNumber, obj->obj->name);
    descButton->setText(title);
}

void VQNTitleAndButtonCell::processControlEditable()
{
    descButton->setEnabled(obj && obj->controlEditable());
}

void VQNTitleAndButtonCell::setSeparatorColor(const QColor&)
{
    VQNTableViewCell::setSeparatorColor(formcells::separatorColor(), formcells::separatorInsets());
}

void VQNTitleAndButtonCell::resizeEvent(QResizeEvent* event)
{
    VQNTableViewCell::resizeEvent(event);
    customTitleLabel->setGeometry(20, 0, 160, height());
    descButton->setGeometry(190, 0, qMax(0, width() - 210), height());
}
