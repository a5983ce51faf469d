#include "ui/selection/VQNGeneralSelectionCell.h"

#include "account/VQNStore.h"
#include "catalog/VQType.h"
#include "catalog/VQTypeDao.h"
#include "core/screens/InterfaceFiles.h"
#include "platform/uikit/ImageView.h"
#include "settings/VQNBarcodeScalesSetting.h"
#include "stock/VQNSupplier.h"
#include "ui/selection/VQNGeneralSelectionView.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>

namespace vqngeneralselectioncell_detail {

const bool registered = InterfaceFiles::registerView<VQNGeneralSelectionCell>(QStringLiteral("VQNGeneralSelectionCell"));

// The parent category's name of a group of categories.
QString groupName(const VQNGeneralSelectionGroup& group)
{
    const auto first = group.items.isEmpty() ? nullptr : std::dynamic_pointer_cast<VQType>(group.items.first());
    if (!first)
        return QString();
    const auto parent = VQTypeDao::findTypeByUid(first->parentUid);
    return parent ? parent->name : QString();
}

QString entryText(const std::shared_ptr<VQObject>& entry)
{
    if (const auto store = std::dynamic_pointer_cast<VQNStore>(entry))
        return store->company;
    if (const auto type = std::dynamic_pointer_cast<VQType>(entry))
        return type->name;
    if (const auto group = std::dynamic_pointer_cast<VQNGeneralSelectionGroup>(entry))
        return groupName(*group);
    if (const auto supplier = std::dynamic_pointer_cast<VQNSupplier>(entry))
        return supplier->name;
    if (const auto form = std::dynamic_pointer_cast<VQNBarcodeScalesSetting>(entry))
        return form->name;
    return QString();
}

} // namespace vqngeneralselectioncell_detail

using namespace vqngeneralselectioncell_detail;

VQNGeneralSelectionCell::VQNGeneralSelectionCell(QWidget* parent)
    : VQNTableViewCell(Style::Default, QStringLiteral("VQNGeneralSelectionCellID"), parent)
{
    resize(400, 50);
    nameLabel = new QLabel(this);
    stateImageView = new platform::ui::ImageView(this);
}

void VQNGeneralSelectionCell::setSeparatorColor(const QColor&)
{
    VQNTableViewCell::setSeparatorColor(QColor::fromRgbF(0, 0, 0, 0.1), platform::ui::EdgeInsets{});
}

void VQNGeneralSelectionCell::configureCellWithModel(const std::shared_ptr<VQObject>& model)
{
    obj = model;
    nameLabel->setText(entryText(model));
    processStatusImageWithObj(obj, isSelected());
}

void VQNGeneralSelectionCell::setSelected(bool selected, bool animated)
{
    VQNTableViewCell::setSelected(selected, animated);
    processStatusImageWithObj(obj, selected);
}

void VQNGeneralSelectionCell::processStatusImageWithObj(const std::shared_ptr<VQObject>& entry, bool selected)
{
    stateImageName_ = std::dynamic_pointer_cast<VQNGeneralSelectionGroup>(entry)
                          ? QStringLiteral("n_go_into.png")
                          : getSelectedWithSelected(selected);
    stateImageView->setImage(QPixmap::fromImage(QImage(QStringLiteral(":/images/") + stateImageName_)));
}

QString VQNGeneralSelectionCell::getSelectedWithSelected(bool selected)
{
    return selected ? QStringLiteral("n_member_selected") : QStringLiteral("n_member_normal");
}

void VQNGeneralSelectionCell::resizeEvent(QResizeEvent* event)
{
    VQNTableViewCell::resizeEvent(event);
    nameLabel->setGeometry(20, 0, qMax(0, width() - 80), height());
    stateImageView->setGeometry(width() - 50, (height() - 24) / 2, 24, 24);
}
