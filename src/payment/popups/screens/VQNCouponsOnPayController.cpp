#include "payment/popups/screens/VQNCouponsOnPayController.h"

#include "foundation/screens/VQDrawLine.h"
#include "members/VQNLocalCoupon.h"
#include "payment/popups/screens/VQNCouponsOnPayCell.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/IndexPath.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "ui/tables/VQNTableView.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace vqncouponsonpaycontroller_detail {
const QString CellID = QStringLiteral("VQNCouponsOnPayCellID");
} // namespace vqncouponsonpaycontroller_detail

VQNCouponsOnPayController::VQNCouponsOnPayController(QObject* parent)
    : platform::ui::ViewController(parent)
{
    platform::assertMainThread();
}

VQNCouponsOnPayController::~VQNCouponsOnPayController()
{
    if (tableView_) {
        // The view outlives this object by a moment; a count field that
        // stops editing while it goes must not reach back here.
        for (auto* cell : tableView_->findChildren<VQNCouponsOnPayCell*>()) {
            cell->setDeleteCouponsBlock({});
            cell->setCouponsBlock({});
        }
        tableView_->setDataSource(nullptr);
        tableView_->setDelegate(nullptr);
    }
}

void VQNCouponsOnPayController::loadView()
{
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("VQNCouponsOnPayController"));
    root->setAttribute(Qt::WA_StyledBackground);
    root->setStyleSheet(QStringLiteral("#VQNCouponsOnPayController { background: #ffffff; }"));
    root->resize(Width, Height);
    setView(root);
}

void VQNCouponsOnPayController::viewDidLoad()
{
    platform::ui::ViewController::viewDidLoad();
    VQDrawLine::drawLineToView(view(), VQDrawLineDirectionLeft | VQDrawLineDirectionBottom | VQDrawLineDirectionRight,
                               QColor(0xcc, 0xcc, 0xcc), 1);
    reloadDataAndRefreshUI();
}

VQNTableView* VQNCouponsOnPayController::tableView()
{
    if (!tableView_) {
        auto* table = new VQNTableView(platform::ui::TableView::Style::Plain, view());
        table->setObjectName(QStringLiteral("tableView"));
        table->setGeometry(1, 1, 338, 198);
        table->setTableFooterView(new QWidget);
        table->setAllowsSelection(false);
        table->setRowHeight(50);
        table->registerCellClass<VQNCouponsOnPayCell>(vqncouponsonpaycontroller_detail::CellID);
        table->setDataSource(this);
        table->setDelegate(this);
        table->show();
        tableView_ = table;
    }
    return tableView_;
}

void VQNCouponsOnPayController::reloadDataAndRefreshUI()
{
    coupons = VQPromotionCouponHelper::getPromotionCouponList();
    tableView()->reloadData();
}

int VQNCouponsOnPayController::numberOfRowsInSection(platform::ui::TableView*, int)
{
    return static_cast<int>(coupons.size());
}

std::optional<qreal> VQNCouponsOnPayController::heightForRowAtIndexPath(platform::ui::TableView*,
                                                                         const platform::ui::IndexPath&)
{
    return 50;
}

platform::ui::TableViewCell* VQNCouponsOnPayController::cellForRowAtIndexPath(platform::ui::TableView* table,
                                                                               const platform::ui::IndexPath& path)
{
    auto* cell = qobject_cast<VQNCouponsOnPayCell*>(
        table->dequeueReusableCell(vqncouponsonpaycontroller_detail::CellID, path));
    if (!cell || path.row() < 0 || path.row() >= coupons.size())
        return cell;
    cell->configureCellWithModel(coupons[path.row()]);
    const QPointer<VQNCouponsOnPayController> self(this);
    cell->setDeleteCouponsBlock([self](const std::shared_ptr<VQNLocalCoupon>& coupon) {
        if (self)
            self->couponLeft(coupon);
    });
    cell->setCouponsBlock([self](const std::shared_ptr<VQNLocalCoupon>& coupon) {
        if (self)
            self->countChanged(coupon);
    });
    return cell;
}

void VQNCouponsOnPayController::couponLeft(const std::shared_ptr<VQNLocalCoupon>& coupon)
{
    VQPromotionCouponHelper::delPromotionCoupon(*coupon);
    reloadDataAndRefreshUI();
    if (auto block = rerunPromotionBlock)
        block();
}

void VQNCouponsOnPayController::countChanged(const std::shared_ptr<VQNLocalCoupon>& coupon)
{
    if (coupon->userCount == 0)
        VQPromotionCouponHelper::delPromotionCoupon(*coupon);
    reloadDataAndRefreshUI();
    if (auto block = rerunPromotionBlock)
        block();
}
