#include "ui/selection/VQNGeneralSelectionView.h"

#include "catalog/VQType.h"
#include "core/screens/InterfaceFiles.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/NibLoading.h"
#include "platform/uikit/StyleClass.h"
#include "platform/uikit/TableView.h"
#include "settings/VQNBarcodeScalesSetting.h"
#include "stock/VQNSupplier.h"
#include "ui/controls/VQButton.h"
#include "ui/selection/VQNGeneralSelectionCell.h"
#include "ui/tables/WELTableView.h"

#include <QLabel>
#include <QPalette>

#include <optional>
#include <utility>

namespace vqngeneralselectionview_detail {

const bool registered = InterfaceFiles::registerView<VQNGeneralSelectionView>(QStringLiteral("VQNGeneralSelectionView"));

QString localized(const char16_t* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf16(text));
}

QAbstractButton* button(QWidget* parent, const QRect& frame)
{
    auto* b = new VQButton(parent);
    b->setGeometry(frame);
    return b;
}

// The uid and name of the kinds of entries the popup lists.
std::optional<std::int64_t> uidOf(const std::shared_ptr<VQObject>& object)
{
    if (const auto type = std::dynamic_pointer_cast<VQType>(object))
        return type->uid;
    if (const auto supplier = std::dynamic_pointer_cast<VQNSupplier>(object))
        return supplier->uid;
    if (const auto form = std::dynamic_pointer_cast<VQNBarcodeScalesSetting>(object))
        return form->uid;
    return std::nullopt;
}

QString nameOf(const std::shared_ptr<VQObject>& object)
{
    if (const auto type = std::dynamic_pointer_cast<VQType>(object))
        return type->name;
    if (const auto supplier = std::dynamic_pointer_cast<VQNSupplier>(object))
        return supplier->name;
    if (const auto form = std::dynamic_pointer_cast<VQNBarcodeScalesSetting>(object))
        return form->name;
    return QString();
}

bool sameUid(const std::shared_ptr<VQObject>& a, const std::shared_ptr<VQObject>& b)
{
    const auto left = uidOf(a);
    return left && left == uidOf(b);
}

} // namespace vqngeneralselectionview_detail

using namespace vqngeneralselectionview_detail;
using platform::ui::ControlEvent;
using platform::ui::IndexPath;

VQNGeneralSelectionView::VQNGeneralSelectionView(QWidget* parent)
    : QWidget(parent)
{
    resize(400, 620);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    titleLabel = new QLabel(this);
    titleLabel->setGeometry(60, 0, 280, 60);
    titleLabel->setAlignment(Qt::AlignCenter);
    backView = new QWidget(this);
    backView->setGeometry(0, 0, 340, 60);
    backButton = button(backView, QRect(0, 0, 340, 60));
    backButton->setText(QStringLiteral("‹"));
    backButton->setStyleSheet(QStringLiteral("text-align: left; padding-left: 16px;"));
    backTitleLabel = new QLabel(backView);
    backTitleLabel->setGeometry(40, 0, 300, 60);
    backTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    backView->hide();
    closeButton = button(this, QRect(340, 0, 60, 60));
    closeButton->setText(QStringLiteral("×"));
    cancelButton = button(this, QRect(0, 560, 200, 60));
    okButton = button(this, QRect(200, 560, 200, 60));
}

void VQNGeneralSelectionView::awakeFromNib() {}

void VQNGeneralSelectionView::initWithDatas(const Datas& datas, const std::shared_ptr<VQObject>& data,
                                            std::int64_t type, std::function<void()> cancelBlock,
                                            std::function<void(std::shared_ptr<VQObject>)> okBlock)
{
    this->datas = datas;
    selectedObj = data;
    this->type = type;
    this->cancelBlock = std::move(cancelBlock);
    this->okBlock = std::move(okBlock);
    initUI();
    initBind();
}

void VQNGeneralSelectionView::initUI()
{
    localizationString();
    initTableUI();
    processDataSelected(selectedObj);
    platform::ui::setStyleClass(titleLabel, QStringLiteral("VQDarkGray20Label"));
    platform::ui::setStyleClass(backTitleLabel, QStringLiteral("VQDarkGray20Label"));
    platform::ui::setStyleClass(cancelButton, QStringLiteral("VQDarkGoldenrod20PXButton"));
    platform::ui::setStyleClass(okButton, QStringLiteral("VQRed20PXButton"));
}

void VQNGeneralSelectionView::localizationString()
{
    titleLabel->setText(localized(u"选择门店"));
    cancelButton->setText(localized(u"取消"));
    okButton->setText(localized(u"确定"));
}

void VQNGeneralSelectionView::initTableUI()
{
    auto* table = new WELTableView(platform::ui::TableView::Style::Plain, this);
    table->setGeometry(0, 60, 400, 480);
    table->initData();
    table->show();
    tableView = table;
    const QPointer<VQNGeneralSelectionView> self(this);
    table->setupDataWithCellClass(platform::ui::ViewClass<platform::ui::TableViewCell>::of<VQNGeneralSelectionCell>(),
                                  QStringLiteral("VQNGeneralSelectionCellID"), 50, [self](const IndexPath& path) {
                                      if (self)
                                          self->didSelectRow(path);
                                  });
    showModels(datas);
}

void VQNGeneralSelectionView::showModels(const Datas& models)
{
    tableView->removeModels();
    tableView->addModels(models);
    tableView->reloadData();
}

void VQNGeneralSelectionView::initBind()
{
    auto bind = [this](QAbstractButton* target, void (VQNGeneralSelectionView::*handler)()) {
        platform::ui::addTarget(target, ControlEvent::TouchUpInside, [this, handler] { (this->*handler)(); }, this);
    };
    bind(closeButton, &VQNGeneralSelectionView::cancel);
    bind(cancelButton, &VQNGeneralSelectionView::cancel);
    bind(okButton, &VQNGeneralSelectionView::ok);
    bind(backButton, &VQNGeneralSelectionView::back);
}

void VQNGeneralSelectionView::processDataSelected(const std::shared_ptr<VQObject>& selected)
{
    if (!selected)
        return;
    std::shared_ptr<VQObject> found;
    std::optional<int> row;
    for (int i = 0; i < datas.size(); ++i) {
        const auto& entry = datas.at(i);
        if (type == 0) {
            if (sameUid(entry, selected)) {
                found = entry;
                row = i;
                break;
            }
        } else if (type == 1) {
            if (const auto group = std::dynamic_pointer_cast<VQNGeneralSelectionGroup>(entry)) {
                // A match inside a group is the choice, but no first-level row shows it.
                for (const auto& item : group->items) {
                    if (sameUid(item, selected)) {
                        found = item;
                        break;
                    }
                }
            } else if (sameUid(entry, selected)) {
                found = entry;
                row = i;
                break;
            }
        } else if (nameOf(entry) == nameOf(selected)) {
            found = entry;
            row = i;
            break;
        }
    }
    obj = found;
    if (row)
        tableView->selectRowAtIndexPath(IndexPath::forRow(*row, 0), false, platform::ui::TableViewScrollPosition::None);
}

void VQNGeneralSelectionView::processSecondDataSelected(const std::shared_ptr<VQObject>& selected)
{
    if (type != 1 || !selected)
        return;
    for (int i = 0; i < secondDatas.size(); ++i) {
        if (sameUid(secondDatas.at(i), selected)) {
            obj = secondDatas.at(i);
            tableView->selectRowAtIndexPath(IndexPath::forRow(i, 0), false,
                                            platform::ui::TableViewScrollPosition::None);
            return;
        }
    }
}

void VQNGeneralSelectionView::didSelectRow(const IndexPath& path)
{
    const Datas& list = isSecond ? secondDatas : datas;
    if (path.row() < 0 || path.row() >= list.size())
        return;
    const std::shared_ptr<VQObject> entry = list.at(path.row());
    if (const auto group = std::dynamic_pointer_cast<VQNGeneralSelectionGroup>(entry)) {
        if (!getSecondTitleBlock)
            return;
        titleLabel->hide();
        backView->show();
        backTitleLabel->setText(getSecondTitleBlock(group));
        secondDatas = group->items;
        showModels(secondDatas);
        processSecondDataSelected(selectedObj);
        isSecond = true;
        return;
    }
    obj = entry;
}

void VQNGeneralSelectionView::back()
{
    backView->hide();
    titleLabel->show();
    showModels(datas);
    processDataSelected(selectedObj);
    isSecond = false;
}

void VQNGeneralSelectionView::cancel()
{
    if (cancelBlock)
        cancelBlock();
}

void VQNGeneralSelectionView::ok()
{
    if (okBlock)
        okBlock(obj);
}
