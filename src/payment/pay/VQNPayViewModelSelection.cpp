// The pay-method list and the rules by which taps choose and drop methods.
#include "payment/pay/VQNPayViewModel.h"

#include "core/database/VQOptionDao.h"
#include "fees/VQExtraChargeControl.h"
#include "fees/VQNUniversalPayMethod.h"
#include "members/VQMember.h"
#include "payment/VQPayMethodHelper.h"
#include "payment/pay/PayViewModelText.h"
#include "platform/prompts/Prompts.h"
#include "sale/order/VQOrderManager.h"

using payviewmodel::tr;

namespace {

void alertNoExtraChargeInCombined()
{
    platform::Prompts::shared().alert({QString(), tr("组合支付不能有附加费的支付方式"), {{tr("OK")}}}, [](int) {});
}

} // namespace

const VQNPayViewModel::PayMethods& VQNPayViewModel::totalVariablePayMethodList()
{
    if (!totalVariablePayMethodList_) {
        PayMethods list = VQPayMethodHelper::getPayments();
        if (auto tyro = addTyroPay())
            list.prepend(tyro);
        totalVariablePayMethodList_ = list;
    }
    return *totalVariablePayMethodList_;
}

std::shared_ptr<VQNUniversalPayMethod> VQNPayViewModel::addTyroPay() const
{
    if (isRefundMode || !VQOptionDao::statusForKey(QStringLiteral("vq_tyro_switch"), false))
        return nullptr;
    auto tyro = std::make_shared<VQNUniversalPayMethod>();
    tyro->payMethodCode = -205;
    tyro->name = QStringLiteral("Tyro");
    tyro->payMethod = QStringLiteral("Tyro");
    tyro->type = VQNUniversalPayMethod::Tyro;
    tyro->surcharge = platform::Decimal(0);
    return tyro;
}

std::shared_ptr<VQNUniversalPayMethod> VQNPayViewModel::methodAtRow(int row)
{
    const PayMethods& list = totalVariablePayMethodList();
    return row >= 0 && row < list.size() ? list.at(row) : nullptr;
}

std::shared_ptr<VQNUniversalPayMethod> VQNPayViewModel::universalPayMethodWithPayMethodCode(std::int32_t code)
{
    for (const auto& method : totalVariablePayMethodList())
        if (method && method->payMethodCode == code)
            return method;
    return nullptr;
}

VQNPayViewModel::Kind VQNPayViewModel::kindOfRow(int row)
{
    const auto method = methodAtRow(row);
    if (!method)
        return Kind::Plain;
    switch (method->type) {
    case VQNUniversalPayMethod::CardTerminal:
        return Kind::Terminal;
    case VQNUniversalPayMethod::OnlinePayment:
    case VQNUniversalPayMethod::Tyro:
        return Kind::Online;
    default:
        return Kind::Plain;
    }
}

bool VQNPayViewModel::isSelectPayMent(const IndexPath& indexPath)
{
    const auto method = methodAtRow(indexPath.row());
    return isMultiselect && method
        && VQExtraChargeControl::paymentHasExtraChargeWithUniversalPayMethod(method.get(), nullptr);
}

void VQNPayViewModel::processTouchPayment(int row, bool selected)
{
    const auto method = methodAtRow(row);
    if (!method)
        return;
    method->isSelected = selected;
    setPaymentWithName(method->name, method->payMethod, method->payMethodCode, selected);
}

void VQNPayViewModel::addPaymentRowWithIndexPath(const IndexPath& indexPath)
{
    if (!selectedPaymentRows.contains(indexPath.row())) {
        selectedPaymentRows.append(indexPath.row());
        refreshIndexPaths_.append(indexPath);
    }
    processTouchPayment(indexPath.row(), true);
}

void VQNPayViewModel::removePaymentRowWithIndexPath(const IndexPath& indexPath)
{
    if (selectedPaymentRows.contains(indexPath.row())) {
        processTouchPayment(indexPath.row(), false);
        selectedPaymentRows.removeAll(indexPath.row());
    }
    limitPayments();
}

bool VQNPayViewModel::hasRowAtSelectedPaymentRows(const IndexPath& indexPath) const
{
    return selectedPaymentRows.contains(indexPath.row());
}

void VQNPayViewModel::deselectFirstPayment()
{
    if (selectedPaymentRows.isEmpty())
        return;
    const int row = selectedPaymentRows.takeFirst();
    refreshIndexPaths_.append(IndexPath::forRow(row, 0));
    processTouchPayment(row, false);
}

void VQNPayViewModel::deselectAllPayment()
{
    const QList<int> rows = selectedPaymentRows;
    for (int row : rows) {
        refreshIndexPaths_.append(IndexPath::forRow(row, 0));
        processTouchPayment(row, false);
    }
    selectedPaymentRows.clear();
}

void VQNPayViewModel::deselectAllPaymentExcludeIndexPath(const IndexPath& indexPath)
{
    const QList<int> rows = selectedPaymentRows;
    for (int row : rows) {
        refreshIndexPaths_.append(IndexPath::forRow(row, 0));
        processTouchPayment(row, row == indexPath.row());
    }
    selectedPaymentRows = {indexPath.row()};
    refreshIndexPaths_.append(indexPath);
}

void VQNPayViewModel::saveSelectRowPayMent(const IndexPath& keep, const IndexPath& /*addNewPayMent*/)
{
    deselectAllPaymentExcludeIndexPath(keep);
    removeAllTicketPayments();
    addPaymentRowWithIndexPath(keep);
    lastIndexPathForPayment = keep;
    refreshCustomerPointExchangeUI();
    limitPayments();
}

void VQNPayViewModel::reloadPaymentCollectionView()
{
    // The list is small; the paths are built where the block is called.
    QList<IndexPath> paths;
    const auto count = totalVariablePayMethodList().size();
    for (qsizetype row = 0; row < count; ++row)
        paths.append(IndexPath::forRow(static_cast<int>(row), 0));
    if (reloadPaymentCollectionViewAtIndexPathsBlock)
        reloadPaymentCollectionViewAtIndexPathsBlock(paths);
}

void VQNPayViewModel::selectAtIndexPath(const IndexPath& indexPath)
{
    refreshIndexPaths_ = {indexPath};
    if (isSelectPayMent(indexPath)) {
        reloadPaymentCollectionView();
        alertNoExtraChargeInCombined();
        return;
    }
    const auto method = methodAtRow(indexPath.row());
    if (method && method->isSelected)
        didDeselectAtIndexPath(indexPath);
    else
        didSelectAtIndexPath(indexPath);
    reloadPaymentCollectionView();
    processCashPaymentUseManual();
}

void VQNPayViewModel::didDeselectAtIndexPath(const IndexPath& indexPath)
{
    if (!isMultiselect)
        return;
    if (selectedPaymentRows.size() == 1 && selectedPaymentRows.first() == indexPath.row())
        return;
    isRefrshPromotion = true;
    removePaymentRowWithIndexPath(indexPath);
}

void VQNPayViewModel::didSelectAtIndexPath(const IndexPath& indexPath)
{
    const auto method = methodAtRow(indexPath.row());
    if (!method)
        return;
    isRefrshPromotion = true;

    bool terminalChosen = false;
    bool onlineChosen = false;
    std::optional<int> lastPlainRow;
    for (int row : selectedPaymentRows) {
        switch (kindOfRow(row)) {
        case Kind::Terminal:
            terminalChosen = true;
            break;
        case Kind::Online:
            onlineChosen = true;
            break;
        case Kind::Plain:
            lastPlainRow = row;
            break;
        }
    }
    const Kind kind = kindOfRow(indexPath.row());

    // The card terminal always stands alone, in combined payment too.
    if (terminalChosen || kind == Kind::Terminal) {
        deselectAllPaymentExcludeIndexPath(indexPath);
        removeAllTicketPayments();
        addPaymentRowWithIndexPath(indexPath);
        lastIndexPathForPayment = indexPath;
        refreshCustomerPointExchangeUI();
        limitPayments();
        return;
    }

    cancelUsePointExchangeMoneyWithUsePointButtonHidden(false);

    if (method->payMethodCode == 2 && !(orderManager && orderManager->member)) {
        if (isMultiselect && selectedPaymentRows.size() > 1)
            deselectFirstPayment();
        if (selectMemberBlock)
            selectMemberBlock();
        limitPayments();
        return;
    }

    if (isMultiselect && VQExtraChargeControl::paymentHasExtraChargeWithUniversalPayMethod(method.get(), nullptr)) {
        alertNoExtraChargeInCombined();
        if (!selectedPaymentRows.isEmpty()) {
            const int newest = selectedPaymentRows.last();
            deselectAllPayment();
            removeAllTicketPayments();
            refreshCustomerPointExchangeUI();
            limitPayments();
            didSelectAtIndexPath(IndexPath::forRow(newest, 0));
        } else {
            deselectAllPayment();
            removeAllTicketPayments();
        }
        return;
    }

    if (kind == Kind::Plain) {
        processMultipleSelectPaymentControlHidden();
        if (isMultiselect) {
            if (selectedPaymentRows.size() > 1)
                deselectFirstPayment();
        } else {
            if (selectedPaymentRows.contains(indexPath.row())) {
                limitPayments();
                return;
            }
            deselectFirstPayment();
        }
        addPaymentRowWithIndexPath(indexPath);
        lastIndexPathForPayment = indexPath;
        limitPayments();
        refreshCustomerPointExchangeUI();
        return;
    }

    // An online method (wallet or Tyro).
    if (isMultiselect && onlineChosen) {
        if (lastPlainRow) {
            const IndexPath plainPath = IndexPath::forRow(*lastPlainRow, 0);
            saveSelectRowPayMent(plainPath, indexPath);
        } else {
            deselectAllPaymentExcludeIndexPath(indexPath);
            removeAllTicketPayments();
        }
    }
    if (isMultiselect && !selectedPaymentRows.isEmpty()) {
        if (selectedPaymentRows.size() == 2) {
            deselectFirstPayment();
            if (lastPlainRow)
                saveSelectRowPayMent(IndexPath::forRow(*lastPlainRow, 0), indexPath);
        }
    } else {
        deselectAllPaymentExcludeIndexPath(indexPath);
        removeAllTicketPayments();
    }
    addPaymentRowWithIndexPath(indexPath);
    lastIndexPathForPayment = indexPath;
    refreshCustomerPointExchangeUI();
    limitPayments();
}
