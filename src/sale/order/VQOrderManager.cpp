#include "sale/order/VQOrderManager.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductLoader.h"
#include "core/neighbours/VQGuiderCommission.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/support/VQWebReportOper.h"
#include "fees/VQTaxFeeAndServiceFeeControl.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "foundation/money/DecimalHelpers.h"
#include "members/VQCustomerPointExchangeProduct.h"
#include "members/VQCustomerPointRule.h"
#include "members/VQMember.h"
#include "passes/VQPassProductPromotion.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "promotion/VQComboControl.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionUtil.h"
#include "restaurant/VQHangOrder.h"
#include "sale/cart/VQCustomerPriceExt.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/cart/VQNCustomerPriceManager.h"
#include "sale/cart/VQNItem.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/VQNProductAssist.h"
#include "sale/order/OrderEngineReads.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderNumberControl.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {

const QString kManualDiscount = QStringLiteral("ITEM_MANUAL_DISCOUNT");
// The application's notice; logic cannot include the widget layer that names it.
const QString kWillEnterForeground = QStringLiteral("ApplicationWillEnterForegroundNotification");

// Codes whose lines start the next run at the full price again.
const QStringList& resetDiscountCodes()
{
    static const QStringList codes = {
        QStringLiteral("PROMOTION_GIFT"),
        QStringLiteral("PROMOTION_PRODUCT_REDEMPTION"),
        QStringLiteral("PROMOTION_PRODUCT_DISCOUNT"),
        QStringLiteral("PROMOTION_PRODUCT_HALF_PRICE"),
        QStringLiteral("CUSTOMER_DISCOUNT"),
        QStringLiteral("PROMOTION_COMBO"),
        QStringLiteral("PROMOTION_GRADIENT_DISCOUNT"),
        QStringLiteral("PROMOTION_CASH_BACK"),
        QStringLiteral("CUSTOMER_POINT_EXCHANGE_MONEY_DISCOUNT"),
        QStringLiteral("CUSTOMER_PASS_PRODUCT_DISCOUNT"),
    };
    return codes;
}

// A quantity per combo, or a count of combos, as a whole number.
double whole(double value)
{
    return std::trunc(value);
}

void refreshPackage(VQItem& line, std::int64_t multiple)
{
    if (!line.package)
        return;
    line.package->qty = double(multiple);
    line.package->price = line.package->sellPrice * foundation::toDecimalNumber(line.package->qty);
}

bool isBatchLine(const VQItem& line)
{
    return line.comboGroupUid >= 1 && line.groupBatchUId >= 1;
}

} // namespace

// ---------------------------------------------------------------- lifecycle

VQOrderManager::VQOrderManager(Tag)
    : owner_(QThread::currentThread())
{
    foregroundObservation_ = platform::NotificationCenter::defaultCenter().addObserver(
        kWillEnterForeground, nullptr, [this](const platform::Notification&) { applicationWillEnterForeground(); });
}

VQOrderManager::VQOrderManager()
    : VQOrderManager(Tag{})
{
    promotion = std::make_shared<VQPromotion>();
    orderNumber = VQOrderNumberControl::getOrderNumber();
    payFlag = 0;
    resetManagerData();
}

VQOrderManager::~VQOrderManager()
{
    platform::NotificationCenter::defaultCenter().removeObserver(foregroundObservation_);
}

void VQOrderManager::assertOwnerThread() const
{
    Q_ASSERT_X(QThread::currentThread() == owner_, "VQOrderManager", "an order engine is used on another thread");
}

std::unique_ptr<VQOrderManager> VQOrderManager::copy() const
{
    assertOwnerThread();
    std::unique_ptr<VQOrderManager> other(new VQOrderManager(Tag{}));
    other->promotion = promotion;
    other->orders = orders;
    other->order = order;
    other->member = member;
    other->originalItems = originalItems;
    other->orderOriginalItems = orderOriginalItems;
    other->shoppingCardList = shoppingCardList;
    other->maxShoppingCardCostList = maxShoppingCardCostList;
    other->lastShoppingCardCostList = lastShoppingCardCostList;
    other->customerPointExchangeProductMap = customerPointExchangeProductMap;
    other->popNoticeUsePassProductBlock = popNoticeUsePassProductBlock;
    other->zero = zero;
    other->hundred = hundred;
    other->orderNumber = orderNumber;
    other->payFlag = payFlag;
    other->paymentInfo = paymentInfo;
    other->isCustomerPointExchangeProductStatus = isCustomerPointExchangeProductStatus;
    other->popupCustomerPointExchangeProductUI = popupCustomerPointExchangeProductUI;
    other->isRefund = isRefund;
    other->computeRuleStatus = computeRuleStatus;
    other->fetchFromHangOrderStatus = fetchFromHangOrderStatus;
    return other;
}

void VQOrderManager::applicationWillEnterForeground()
{
    // The order in the cart keeps its number; the next sale takes the new one.
    orderNumber = VQOrderNumberControl::getOrderNumber();
}

void VQOrderManager::resetManagerData()
{
    assertOwnerThread();
    promotion->usePassProduct = false;
    promotion->isNoticeUsePassProduct = false;
    promotion->orderNoticeItems.clear();
    promotion->orderNoticeAmount = platform::Decimal::zero();
    orderNumber = VQOrderNumberControl::getOrderNumber();
    processCustomerPointExchangeProductData();

    auto fresh = std::make_shared<VQOrder>();
    fresh->uid = VQNRandomDigitManager::simpleRandomDigit();
    fresh->number = QString::number(orderNumber);
    fresh->payment = QStringLiteral("现金");
    fresh->ticketpayments.reset();
    fresh->deductAmount = zero;
    fresh->netAmount = zero;
    fresh->netProfit = zero;
    fresh->memberAmount = zero;
    fresh->memberPoint = zero;
    fresh->discount = hundred;
    fresh->deskNO = QString();
    fresh->peoples = 0;
    fresh->sellTicketUid = 0;
    for (platform::Decimal* fee : {&fresh->taxFeeRate, &fresh->serviceFeeRate, &fresh->shippingFee, &fresh->gratuity,
                                   &fresh->coverCharge, &fresh->packageFee, &fresh->boxFee, &fresh->extraFee,
                                   &fresh->invoiceAmount, &fresh->extraCharge})
        *fee = zero;
    fresh->beautyGuiderUids = QList<std::int64_t>();
    order = fresh;
    originalItems = Items();
    orderOriginalItems = Items();
    updateOrderAmount(*order);
    setMember(nullptr);
    shoppingCardList.reset();
    maxShoppingCardCostList.reset();
    lastShoppingCardCostList.reset();
    clearProductUidAndCustomerPriceExtMap();
}

void VQOrderManager::resetManager()
{
    resetManagerData();
    clearGuider();
}

void VQOrderManager::clearGuider()
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(QStringLiteral("GuiderKey"),
                 QVariantMap{{QStringLiteral("GuiderTypeKey"), 0}, {QStringLiteral("GuiderDataKey"), 0}});
    defaults.synchronize();
}

void VQOrderManager::setMember(std::shared_ptr<VQMember> value)
{
    assertOwnerThread();
    member = std::move(value);
    order->member = member;
    processCustomerPointExchangeProductData();
    updateOrderAmount(*order);
}

void VQOrderManager::processCustomerPointExchangeProductData()
{
    if (!member)
        return;
    const orderengine::PointExchangeReads reads = orderengine::readPointExchange();
    setCustomerPointExchangeProductMap(reads.products);
    if (isRefund) {
        isCustomerPointExchangeProductStatus = false;
        popupCustomerPointExchangeProductUI = false;
        return;
    }
    isCustomerPointExchangeProductStatus = false;
    popupCustomerPointExchangeProductUI = true;
    const auto& orderMember = order && order->member ? order->member : member;
    if (!reads.rule || reads.rule->enablePointExchange == 0 || reads.rule->pointExchangeType != 2
        || reads.products.isEmpty() || orderMember->point.isNaN() || orderMember->point < reads.products.firstKey())
        popupCustomerPointExchangeProductUI = false;
}

namespace {

void stampOrderUid(VQOrder& order, const VQOrderManager::Items& originalItems, std::int64_t uid)
{
    order.uid = uid;
    for (const auto& line : order.items)
        line->orderUid = uid;
    for (const auto& line : originalItems)
        line->orderUid = uid;
}

// Copies of the lines with equal ones folded into the first: quantities add
// up and the last line's discount holds.
VQOrderManager::Items foldedCopies(const VQOrderManager::Items& lines, bool (VQItem::*isEqual)(const VQItem&) const)
{
    VQOrderManager::Items folded;
    for (const auto& line : lines) {
        auto entry = line->copy();
        const auto equal = std::find_if(folded.begin(), folded.end(),
                                        [&](const auto& kept) { return ((*entry).*isEqual)(*kept); });
        if (equal != folded.end()) {
            (*equal)->quantity += entry->quantity;
            (*equal)->discount = entry->discount;
        } else {
            folded.append(entry);
        }
    }
    return folded;
}

} // namespace

void VQOrderManager::resetOrderUid()
{
    assertOwnerThread();
    stampOrderUid(*order, originalItems, VQNRandomDigitManager::simpleRandomDigit());
}

void VQOrderManager::resetOrderUidByUid(std::int64_t uid)
{
    assertOwnerThread();
    stampOrderUid(*order, originalItems, uid);
    if (promotion->result && promotion->result->order)
        promotion->result->order->uid = uid;
}

void VQOrderManager::setOrderNO(const QString& orderNO)
{
    order->orderNO = orderNO;
}

void VQOrderManager::setCustomerUid(std::int64_t uid)
{
    order->memberUid = uid;
}

std::shared_ptr<VQOrder> VQOrderManager::getOrderForTableUid(std::int64_t tableUid) const
{
    for (const auto& each : orders)
        if (each && each->tableUid == tableUid)
            return each;
    return nullptr;
}

void VQOrderManager::mergeOrder(const std::shared_ptr<VQOrder>& other)
{
    if (!other)
        return;
    const auto found = getOrderForTableUid(other->tableUid);
    if (!found) {
        orders.append(other);
        return;
    }
    for (const auto& line : other->items) {
        const auto partner = itemWithProductUid(line->productUid, found->items);
        if (partner)
            partner->quantity += line->quantity;
        else
            found->items.append(line);
    }
}

void VQOrderManager::setAppliedItems(const Items& items)
{
    if (promotion->result)
        promotion->result->appliedItems = items;
}

VQOrderManager::Groups& VQOrderManager::lockedGroups() const
{
    return promotion->lockPromotionComboGroups;
}

VQOrderManager::Items VQOrderManager::itemsForLockPromotionComboGroups() const
{
    return promotion->itemsForLockPromotionComboGroups();
}

void VQOrderManager::removeFromLockPromotionComboGroup(std::int64_t comboGroupUid)
{
    promotion->removeFromLockPromotionComboGroup(comboGroupUid);
}

std::shared_ptr<VQItem> VQOrderManager::itemFromLockPromotionComboGroupsWithItemUid(std::int64_t itemUid) const
{
    return promotion->itemFromLockPromotionComboGroupsWithItemUid(itemUid);
}

void VQOrderManager::setCustomerPointExchangeProductMap(std::optional<ExchangeProductMap> map)
{
    customerPointExchangeProductMap = std::move(map);
    // The run tries the prices in ascending order, as the map holds them.
    auto& given = promotion->customerPointExchangeProductMap;
    given.clear();
    if (customerPointExchangeProductMap)
        for (auto it = customerPointExchangeProductMap->cbegin(); it != customerPointExchangeProductMap->cend(); ++it)
            given.append({it.key(), it.value()});
}

void VQOrderManager::setPopNoticeUsePassProductBlock(PassProductNotice block)
{
    popNoticeUsePassProductBlock = block;
    promotion->popNoticeUsePassProductBlock = std::move(block);
}

void VQOrderManager::setUsePassProduct(bool value)
{
    promotion->usePassProduct = value;
}

bool VQOrderManager::getUsePassProduct() const
{
    return promotion->usePassProduct;
}

void VQOrderManager::setIsNoticeUsePassProduct(bool value)
{
    promotion->isNoticeUsePassProduct = value;
}

bool VQOrderManager::getIsNoticeUsePassProduct() const
{
    return promotion->isNoticeUsePassProduct;
}

void VQOrderManager::resetAllItems()
{
    if (!promotion->result)
        return;
    promotion->result->appliedItems.clear();
    promotion->result->flushGroupedItems();
}

void VQOrderManager::setProductUidCustomerPriceExt(std::int64_t productUid, std::shared_ptr<VQCustomerPriceExt> value)
{
    if (promotion->result)
        promotion->result->setProductUidCustomerPriceExt(productUid, std::move(value));
}

std::shared_ptr<VQCustomerPriceExt> VQOrderManager::customerPriceExtByProductUid(std::int64_t productUid) const
{
    return promotion->result ? promotion->result->customerPriceExtByProductUid(productUid) : nullptr;
}

void VQOrderManager::clearProductUidAndCustomerPriceExtMap()
{
    if (promotion->result)
        promotion->result->clearProductUidAndCustomerPriceExtMap();
}

// ------------------------------------------------------------ recomputation

void VQOrderManager::updateOrderAmount(VQOrder& target)
{
    assertOwnerThread();
    resetProductSellPriceToZero(originalItems);
    resetProductSellPriceToZero(target.items);
    resetItemsDiscountTypes();
    resetItemsDiscountDetails();
    promotion->shoppingCardList = shoppingCardList.value_or(Cards());
    promotion->applyTo(target, originalItems, orderOriginalItems, isCustomerPointExchangeProductStatus);

    if (member && VQUserConfigAssist::isLackBalance()) {
        if (closeMemberDiscount && promotion->openMemberDiscount) {
            promotion->openMemberDiscount = false;
            refreshComputePromotion(); // priced again without the member discount
        } else {
            promotion->openMemberDiscount = true;
        }
    }
    resetOrders();
    const auto& result = promotion->result;
    target.netAmount = result->netAmount;
    target.netProfit = target.netAmount - result->totalCost;
    target.discount = hundred;
}

void VQOrderManager::refreshComputePromotion()
{
    if (!order->orderNO.isEmpty())
        return;
    updateOrderAmount(*order);
}

void VQOrderManager::updateNetworkOrderAmount(VQOrder& target, const VQOrderNotice* orderNotice)
{
    assertOwnerThread();
    resetProductSellPriceToZero(originalItems);
    resetProductSellPriceToZero(target.items);
    const auto result = promotion->applyTo(target, orderNotice);
    target.netAmount = result->netAmount;
    target.netProfit = target.netAmount - result->totalCost;
    target.discount = hundred;
}

void VQOrderManager::resetOrders()
{
    const auto& result = promotion->result;
    if (!result)
        return;
    std::int64_t position = 0;
    for (const auto& line : result->appliedItems)
        line->order = position++;
    orderOriginalItems = result->appliedItems;
    // The cart shows copies of the applied lines: make them after the numbering.
    result->flushGroupedItems();
}

void VQOrderManager::resetProductSellPriceToZero(const Items& items) const
{
    const QVariantMap prices = orderengine::currentProductPrices();
    for (const auto& line : items) {
        const auto product = line->product();
        if (product && product->sellingPrice == zero && !orderengine::isCurrentProductHasPrice(prices, product->uid))
            line->productSellingPrice = zero;
        if (isResetItemDiscount(*line))
            line->discount = hundred;
    }
}

bool VQOrderManager::isResetItemDiscount(const VQItem& item)
{
    const auto& codes = resetDiscountCodes();
    return std::any_of(item.discountTypes.begin(), item.discountTypes.end(),
                       [&](const QString& code) { return codes.contains(code); });
}

void VQOrderManager::resetItemsDiscountTypes()
{
    for (const auto& line : order->items)
        line->discountTypes.clear();
    for (const auto& line : originalItems) {
        line->discountTypes.clear();
        line->customerPassProductCost = QJsonObject();
    }
}

void VQOrderManager::resetItemsDiscountDetails()
{
    for (const auto& line : order->items)
        line->discountDetails.clear();
    for (const auto& line : originalItems) {
        line->discountDetails.clear();
        line->customerPassProductCost = QJsonObject();
    }
}

platform::Decimal VQOrderManager::resetTotalAmountForOrderDiscount(const platform::Decimal&,
                                                                   const platform::Decimal& totalAmount,
                                                                   const Items& items)
{
    const auto& result = promotion->result;
    if (!result)
        return totalAmount;
    result->netAmount = totalAmount;
    VQTaxFeeAndServiceFeeControl fees;
    fees.computeTaxFeeAndServiceFeeWithoObjs(items, totalAmount);
    for (const auto& applied : result->appliedItems) {
        const auto same = std::find_if(items.begin(), items.end(),
                                       [&](const auto& line) { return line->uid == applied->uid; });
        if (same == items.end())
            continue;
        applied->taxFeeRate = (*same)->taxFeeRate;
        applied->taxFee = (*same)->taxFee;
    }
    order->taxFeeRate = fees.taxFee;
    order->serviceFeeRate = fees.serviceFee;
    result->taxFee = fees.taxFee;
    result->serviceFee = fees.serviceFee;
    result->extraCharge = zero;
    order->netAmount = fees.resNetAmount;
    result->netAmount = fees.resNetAmount;
    return fees.resNetAmount;
}

platform::Decimal VQOrderManager::orderNetAmount() const
{
    return promotion->result ? promotion->result->netAmount : platform::Decimal::notANumber();
}

platform::Decimal VQOrderManager::fetchTaxFee() const
{
    const auto& result = promotion->result;
    return result && !result->taxFee.isNaN() ? result->taxFee : zero;
}

platform::Decimal VQOrderManager::fetchServiceFee() const
{
    const auto& result = promotion->result;
    return result && !result->serviceFee.isNaN() ? result->serviceFee : zero;
}

// ---------------------------------------------------------- result lines

bool VQOrderManager::hasItem() const
{
    return itemCount() > 0;
}

VQOrderManager::Items VQOrderManager::resItems() const
{
    return promotion->result ? promotion->result->groupedItems() : Items();
}

void VQOrderManager::setResItems(const Items& items)
{
    if (promotion->result)
        promotion->result->setGroupedItems(items);
}

std::int64_t VQOrderManager::itemCount() const
{
    return resItems().size();
}

std::shared_ptr<VQItem> VQOrderManager::itemAtIndex(std::int64_t index) const
{
    const Items lines = resItems();
    return index >= 0 && index < lines.size() ? lines.at(index) : nullptr;
}

std::shared_ptr<VQItem> VQOrderManager::itemWithProductUid(std::int64_t productUid, const Items& items)
{
    for (const auto& line : items)
        if (line->productUid == productUid)
            return line;
    return nullptr;
}

QList<VQOrderManager::Section> VQOrderManager::datasFromResult() const
{
    QList<Section> sections;
    for (const auto& group : lockedGroups())
        sections.append(group);
    for (const auto& line : resItems())
        if (line->groupBatchUId == 0 || line->comboGroupUid == 0)
            sections.append(line);
    return sections;
}

std::optional<VQOrderManager::Section> VQOrderManager::sectionDataAtIndex(std::int64_t index) const
{
    const auto sections = datasFromResult();
    if (index < 0 || index >= sections.size())
        return std::nullopt;
    return sections.at(index);
}

std::int64_t VQOrderManager::countOfSectionsDatas() const
{
    if (VQComboControl::hasUseOldUI())
        return 1;
    return std::max<std::int64_t>(1, datasFromResult().size());
}

std::int64_t VQOrderManager::countOfRowsAtIndex(std::int64_t section) const
{
    const auto data = sectionDataAtIndex(section);
    if (!data)
        return 0;
    if (const auto* group = std::get_if<std::shared_ptr<VQNLockPromotionComboGroup>>(&*data))
        return (*group)->items.size();
    return 0;
}

std::shared_ptr<VQItem> VQOrderManager::itemFromComboAtIndexPath(std::int64_t section, std::int64_t row) const
{
    const auto data = sectionDataAtIndex(section);
    if (!data)
        return nullptr;
    if (const auto* line = std::get_if<std::shared_ptr<VQItem>>(&*data))
        return *line;
    const auto& group = std::get<std::shared_ptr<VQNLockPromotionComboGroup>>(*data);
    return row >= 0 && row < group->items.size() ? group->items.at(row) : nullptr;
}

std::int64_t VQOrderManager::indexOfItem(const VQItem& item) const
{
    return indexOfItem(item, resItems());
}

std::int64_t VQOrderManager::indexOfItem(const VQItem& item, const Items& items)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i)->order == item.order)
            return i;
    return kNotFound;
}

std::shared_ptr<VQItem> VQOrderManager::findItemWithItemUid(std::int64_t itemUid) const
{
    for (const auto& line : resItems())
        if (line->uid == itemUid)
            return line;
    return nullptr;
}

std::shared_ptr<VQItem> VQOrderManager::findItemWithNItem(const VQNItem& copy) const
{
    for (const auto& line : resItems()) {
        if (line->uid == copy.itemUid && line->order == copy.order) {
            line->discount = copy.discount;
            return line;
        }
    }
    return nullptr;
}

VQOrderManager::Items VQOrderManager::getItemsExcludeOrderNoticeItems() const
{
    Items working;
    for (const auto& line : resItems())
        if (!isModifyOrderNoticeItemUid(line->uid))
            working.append(line);
    return working;
}

bool VQOrderManager::isModifyOrderNoticeItem(const VQItem& item) const
{
    return isModifyOrderNoticeItemUid(item.uid);
}

bool VQOrderManager::isModifyOrderNoticeItemUid(std::int64_t itemUid) const
{
    const auto& notice = promotion->orderNoticeItems;
    return std::any_of(notice.begin(), notice.end(), [&](const auto& line) { return line->uid == itemUid; });
}

// ---------------------------------------------------------- adding products

void VQOrderManager::actualAddToSalesListFromSummaryItem(VQSummaryItem& summaryItem)
{
    webReport(summaryItem);
    actualAddToSalesListFromItem(createItemFromSummaryItem(summaryItem));
}

void VQOrderManager::webReport(const VQSummaryItem&) const
{
    if (!hasItem())
        VQWebReportOper::setFirstProductToShoppingCartTime();
}

std::shared_ptr<VQItem> VQOrderManager::createItemFromSummaryItem(const VQSummaryItem& summaryItem) const
{
    auto line = std::make_shared<VQItem>();
    line->uid = VQNRandomDigitManager::simpleRandomDigit();
    line->isNoCodeProduct = summaryItem.isNoCodeProudct;
    const auto& product = summaryItem.product;
    if (product)
        line->isPoint = product->isPoint;
    line->quantity = summaryItem.quantity;
    line->netAmount = zero;
    line->netProfit = zero;
    // A request that names no discount sells at the full price, never as a manual discount.
    line->discount = summaryItem.discount.isNaN() ? hundred : summaryItem.discount;
    line->setProduct(product);
    if (product) {
        line->productUid = product->uid;
        line->productName = VQNProductAssist::getFulLProductNameWithProduct(*product);
        line->productBuyingPrice = product->buyingPrice;
        line->productSellingPrice = product->sellingPrice;
        line->productMemberPrice =
            VQNCustomerPriceManager::customerPriceWithProduct(*product, member ? member->categoryUid() : 0);
        line->productIsMemberDiscount = product->isMemberDiscount;
    }
    if (!summaryItem.sellPrice.isNaN())
        line->productSellingPrice = summaryItem.sellPrice;
    line->customerPassProductCost = summaryItem.customerPassProductCost;
    line->memberDiscount = member ? member->discount : hundred;
    line->orderUid = order->uid;
    line->discountType = line->discount == hundred ? 0 : 1;
    if (!summaryItem.remark.isEmpty())
        line->remark = summaryItem.remark;
    if (summaryItem.existingRemarks && !summaryItem.existingRemarks->isEmpty())
        line->existingRemark = *summaryItem.existingRemarks;
    line->comboGroupUid = summaryItem.comboGroupUid;
    line->groupBatchUId = summaryItem.groupBatchUId;
    line->package = summaryItem.package;
    if (summaryItem.guiderUids && !summaryItem.guiderUids->isEmpty()) {
        line->guiderUids = *summaryItem.guiderUids;
        line->guiderUid = summaryItem.guiderUids->first();
    }
    if (const auto passPromotion = VQProductLoader::passProductPromotionByProductUid(summaryItem.productUid))
        line->promotionPassProductUid = passPromotion->passProductUid;
    if (!summaryItem.guidersCommissionData.isEmpty()) {
        for (const auto& commission : summaryItem.guidersCommissionData)
            commission->itemUid = QString::number(line->uid);
        line->guidersCommissionData = summaryItem.guidersCommissionData;
    }
    return line;
}

void VQOrderManager::actualAddToSalesListFromItem(const std::shared_ptr<VQItem>& item)
{
    assertOwnerThread();
    item->order = getMaxItemOrderFromOriginalItems() + 1;
    addItemToShoppingCart(item);
    updateOrderAmount(*order);
}

std::int64_t VQOrderManager::getMaxItemOrderFromOriginalItems() const
{
    std::int64_t highest = 0;
    for (const auto& line : orderOriginalItems)
        highest = std::max(highest, line->order);
    return highest;
}

void VQOrderManager::addItemToShoppingCart(const std::shared_ptr<VQItem>& item)
{
    if (VQComboControl::hasUseNewUI() && item->groupBatchUId > 0)
        return; // such lines live in their locked combo group
    const auto sameLine = std::find_if(order->items.begin(), order->items.end(), [&](const auto& line) {
        return line->productUid == item->productUid && line->discount == item->discount;
    });
    if (sameLine != order->items.end())
        (*sameLine)->quantity += item->quantity;
    else
        order->items.append(item);

    const auto equal = std::find_if(originalItems.begin(), originalItems.end(),
                                    [&](const auto& line) { return item->isEqualToItem(*line); });
    if (equal != originalItems.end())
        (*equal)->quantity += item->quantity;
    else
        originalItems.append(item->copy());
    orderOriginalItems.append(item->copy());
}

void VQOrderManager::clearOrder()
{
    order->items.clear();
    originalItems.clear();
    orderOriginalItems.clear();
}

void VQOrderManager::clearItems()
{
    assertOwnerThread();
    VQWebReportOper::zeroProductQuantityByScan();
    orderNumber = VQOrderNumberControl::getOrderNumber();
    processCustomerPointExchangeProductData();
    clearGuider();
    order->guiderUid = 0;
    order->tabletNO = QString();
    order->items = VQOrder::Items();
    originalItems = Items();
    orderOriginalItems = Items();
    if (const auto& result = promotion->result) {
        result->originalItems = Items();
        result->orderOriginalItems = Items();
        result->pointExchangeItems = Items();
        result->passProductList = Items();
        result->removeOrderNoticeData();
        result->removeAllItems();
    }
    promotion->usePassProduct = false;
    promotion->isNoticeUsePassProduct = false;
    promotion->resetLockPromotionComboGroups();
    promotion->removeOrderNoticeData();
    resetAllItems();
    updateOrderAmount(*order);
}

// ------------------------------------------------------------------ combos

void VQOrderManager::addItemsForComboGroup(ComboPick& pick)
{
    auto group = std::make_shared<VQNLockPromotionComboGroup>();
    group->comboGroupUid = pick.comboGroupUid;
    group->multiple = pick.quantity;
    group->comboPrice = pick.comboPrice;
    group->groupBatchUid = pick.groupBatchUid;
    for (const auto& request : pick.summaryItems) {
        request->quantity *= pick.quantity;
        group->items.append(createItemFromSummaryItem(*request));
    }
    if (VQComboControl::hasUseOldUI() || !hasSameComboGroupExitWithNewAddComboGroup(*group))
        addItemsForLockPromotionComboGroup(group);
}

void VQOrderManager::addItemsForLockPromotionComboGroups(const Groups& groups)
{
    for (const auto& group : groups)
        addItemsForLockPromotionComboGroup(group);
}

void VQOrderManager::addItemsForLockPromotionComboGroup(const std::shared_ptr<VQNLockPromotionComboGroup>& group)
{
    for (const auto& line : group->items) {
        line->order = getMaxItemOrderFromOriginalItems() + 1;
        const auto equal = std::find_if(originalItems.begin(), originalItems.end(),
                                        [&](const auto& entered) { return line->isEqualToItem(*entered); });
        if (equal != originalItems.end())
            (*equal)->quantity += line->quantity;
        else
            originalItems.append(line->copy());
        orderOriginalItems.append(line->copy());
    }
    promotion->addToLockPromotionComboGroup(group);
    updateOrderAmount(*order);
}

void VQOrderManager::addComboItem(const Items& items)
{
    Groups groups;
    for (const auto& line : items) {
        const auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& group) {
            return group->comboGroupUid == line->comboGroupUid && group->groupBatchUid == line->groupBatchUId;
        });
        if (found != groups.end()) {
            (*found)->items.append(line);
            continue;
        }
        if (line->comboGroupUid == 0)
            continue;
        const auto row = VQPromotionComboGroupDao::findByUid(line->comboGroupUid);
        if (!row)
            continue; // its combo is gone: the line cannot stand alone in a combo
        auto group = std::make_shared<VQNLockPromotionComboGroup>();
        group->comboGroupUid = line->comboGroupUid;
        group->groupBatchUid = line->groupBatchUId;
        group->multiple = 1;
        group->comboPrice = row->comboPrice;
        group->items.append(line);
        groups.append(group);
    }
    addItemsForLockPromotionComboGroups(groups);
}

void VQOrderManager::modifyLockPromotionComboGroup(const VQNLockPromotionComboGroup& group, std::int64_t quantity)
{
    // Read before the groups change: `group` may be one of them.
    const std::int64_t batch = group.groupBatchUid;
    double combos = 0;
    if (!group.items.isEmpty() && group.items.first()->package)
        combos = whole(group.items.first()->package->qty);
    if (combos < 1)
        combos = double(group.multiple); // no package to tell: the group's own count
    if (combos < 1)
        return; // no combos to divide by: the quantity per combo is unknown

    std::int64_t multiple = group.multiple + quantity;
    for (const auto& held : lockedGroups()) {
        if (held->groupBatchUid != batch)
            continue;
        held->multiple += quantity;
        multiple = held->multiple;
        for (const auto& line : held->items) {
            line->quantity += whole(line->quantity / combos) * double(quantity);
            refreshPackage(*line, held->multiple);
        }
    }
    for (Items* list : {&originalItems, &orderOriginalItems}) {
        for (const auto& line : *list) {
            if (line->groupBatchUId != batch)
                continue;
            line->quantity += whole(line->quantity / combos) * double(quantity);
            refreshPackage(*line, multiple);
        }
    }
    updateOrderAmount(*order);
}

void VQOrderManager::removeLockPromotionComboGroup(const VQNLockPromotionComboGroup& group)
{
    const std::int64_t batch = group.groupBatchUid;
    auto& groups = lockedGroups();
    const auto held = std::find_if(groups.begin(), groups.end(),
                                   [&](const auto& each) { return each->groupBatchUid == batch; });
    if (held != groups.end())
        groups.erase(held);
    originalItems.removeIf([&](const auto& line) { return line->groupBatchUId == batch; });
    updateOrderAmount(*order);
}

void VQOrderManager::traverseItemForLockPromitionComboGroupWithItem(const std::shared_ptr<VQItem>& item)
{
    for (Items* list : {&originalItems, &orderOriginalItems}) {
        const auto found = std::find_if(list->begin(), list->end(),
                                        [&](const auto& line) { return line->uid == item->uid; });
        if (found == list->end())
            continue;
        list->erase(found);
        list->append(item);
    }
    updateOrderAmount(*order);
}

void VQOrderManager::removeComboGroup(std::int64_t comboGroupUid)
{
    order->items.removeIf([&](const auto& line) { return line->comboGroupUid == comboGroupUid; });
    originalItems.removeIf([&](const auto& line) { return line->comboGroupUid == comboGroupUid; });
    updateOrderAmount(*order);
}

// ------------------------------------------- manual discounts and bookkeeping

void VQOrderManager::processItemManualDiscount(VQItem& item)
{
    if ((item.discountType != 1 && item.discountType != 2) || item.promotionUid != 0
        || item.discountTypes.contains(kManualDiscount))
        return;
    const platform::Decimal hundredPercent(100);
    item.discountTypes.append(kManualDiscount);
    auto detail = std::make_shared<VQDiscountDetail>();
    detail->discountType = kManualDiscount;
    detail->discountRate = item.discount;
    detail->discountAmount = item.productSellingPrice * (hundredPercent - item.discount) / hundredPercent;
    item.discountDetails.append(detail);
}

void VQOrderManager::processItemManualCountHandle(VQOrder& hangOrder)
{
    Items timed;
    Items others;
    for (const auto& line : hangOrder.items) {
        const auto product = line->product();
        if (!product || !orderengine::hasProductIsTiming(*product)) {
            others.append(line);
            continue;
        }
        const auto same = std::find_if(timed.begin(), timed.end(), [&](const auto& kept) {
            const auto keptProduct = kept->product();
            return keptProduct && keptProduct->uid == product->uid;
        });
        if (same != timed.end())
            (*same)->quantity += line->quantity;
        else
            timed.append(line);
    }
    hangOrder.items = timed + others;
    hangOrder.netAmount = priceParkedLines(hangOrder.items)->netAmount;
}

std::shared_ptr<VQOrder> VQOrderManager::priceParkedLines(const Items& lines)
{
    // The parked order's total, priced on an engine of its own.
    VQOrderManager pricing;
    pricing.computeRuleStatus = true;
    for (const auto& line : lines)
        pricing.addItemToShoppingCart(line->copy());
    pricing.updateOrderAmount(*pricing.order);
    return pricing.order->copy();
}

std::shared_ptr<VQOrder> VQOrderManager::computeHangOrder(const VQHangOrder& hangOrder)
{
    // Taken up as the sale screen takes a parked order up (its member, then
    // its lines and combos), on an engine of its own and a copy, so the
    // parked order stays as it is.
    const auto parked = hangOrder.deepcopy();
    VQOrderManager pricing;
    pricing.computeRuleStatus = true;
    if (parked->member)
        pricing.setMember(parked->member);
    pricing.addItemForHangOrder(*parked);
    pricing.updateOrderAmount(*pricing.order);
    return pricing.order->copy();
}

void VQOrderManager::deleteLastSetPromotionWithGroupUid(std::int64_t comboGroupUid)
{
    Items removed;
    auto& groups = lockedGroups();
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [&](const auto& group) { return group->comboGroupUid == comboGroupUid; });
    if (found != groups.end()) {
        const auto group = *found;
        if (group->multiple < 2) {
            promotion->removeFromLockPromotionComboGroup(comboGroupUid); // the group found above
            for (const auto& line : group->items)
                removed.append(line->copy());
        } else {
            for (const auto& line : group->items) {
                const double oneCombo = whole(line->quantity / double(group->multiple));
                line->quantity -= oneCombo;
                auto taken = line->copy();
                taken->quantity = oneCombo;
                removed.append(taken);
            }
            group->multiple -= 1;
        }
        deleteItemsInOriginalItems(removed);
    } else {
        deleteUnLockSetPromotionsWithGroupUid(comboGroupUid, true);
    }
    updateOrderAmount(*order);
}

void VQOrderManager::deleteSetPromotionsWithGroupUid(std::int64_t comboGroupUid)
{
    Items removed;
    bool any = false;
    auto& groups = lockedGroups();
    for (auto it = groups.begin(); it != groups.end();) {
        if ((*it)->comboGroupUid != comboGroupUid) {
            ++it;
            continue;
        }
        for (const auto& line : (*it)->items)
            removed.append(line->copy());
        it = groups.erase(it);
        any = true;
    }
    if (any)
        deleteItemsInOriginalItems(removed);
    else
        deleteUnLockSetPromotionsWithGroupUid(comboGroupUid, false);
    updateOrderAmount(*order);
}

void VQOrderManager::deleteUnLockSetPromotionsWithGroupUid(std::int64_t comboGroupUid, bool isDeleteLast)
{
    Items removed;
    for (const auto& bundle : orderengine::comboBundlesOf(promotion->result.get())) {
        if (bundle.comboGroupUid != comboGroupUid)
            continue;
        const bool one = bundle.minMultiple > 1 && isDeleteLast;
        for (const auto& line : bundle.combosList) {
            auto taken = line->copy();
            if (one)
                taken->quantity = whole(line->quantity / double(bundle.minMultiple));
            removed.append(taken);
        }
        if (one && bundle.minMultipleRef)
            *bundle.minMultipleRef -= 1;
        break;
    }
    Items emptied;
    for (const auto& taken : removed) {
        const auto line = itemWithProductUid(taken->productUid, order->items);
        if (!line)
            continue;
        line->quantity -= taken->quantity;
        if (line->quantity <= 0)
            emptied.append(line);
    }
    for (const auto& line : emptied)
        order->items.removeOne(line);
    deleteItemsInOriginalItems(removed);
}

void VQOrderManager::deleteItemsInOriginalItems(const Items& items)
{
    bool changed = true;
    bool first = true;
    while (changed && (first || hasNODeletedItem(items))) {
        first = false;
        changed = false;
        for (const auto& taken : items) {
            const auto found = std::find_if(originalItems.begin(), originalItems.end(),
                                            [&](const auto& line) { return taken->isEqualRemarksToItem(*line); });
            if (found == originalItems.end() || taken->quantity <= 0)
                continue;
            const auto line = *found;
            if (line->quantity <= taken->quantity) {
                taken->quantity -= line->quantity;
                originalItems.erase(found);
            } else {
                line->quantity -= taken->quantity;
                taken->quantity = 0;
            }
            changed = true;
        }
    }
}

bool VQOrderManager::hasNODeletedItem(const Items& items)
{
    return std::any_of(items.begin(), items.end(), [](const auto& line) { return line->quantity > 0; });
}

bool VQOrderManager::hasSameComboGroupExitWithNewAddComboGroup(const VQNLockPromotionComboGroup& group)
{
    const auto& result = promotion->result;
    if (!result || result->lockPromotionComboGroups.isEmpty() || group.comboGroupUid <= 0)
        return false;
    for (const auto& held : result->lockPromotionComboGroups) {
        if (held->comboGroupUid != group.comboGroupUid)
            continue;
        if (!orderengine::isSameItems(group, *held))
            continue;
        // The run's copy: the engine's own group is found by its batch.
        modifyLockPromotionComboGroup(*held, group.multiple);
        return true;
    }
    return false;
}

double VQOrderManager::totalProductQuantity() const
{
    double total = 0;
    for (const auto& line : resItems())
        total += line->quantity;
    return total;
}

// -------------------------------------------------- quantity change, rebuild

void VQOrderManager::traverseItem(const std::shared_ptr<VQItem>& item, double incQuantity)
{
    assertOwnerThread();
    Items working = getItemsExcludeOrderNoticeItems();
    const qsizetype count = working.size();
    if (item->quantity == 0) {
        item->quantity = incQuantity;
        item->order = count;
        working.append(item);
    }
    for (qsizetype i = 0; i < count; ++i) {
        const auto& line = working.at(i);
        if (line->productUid != item->productUid || line->order != item->order)
            continue;
        line->quantity += incQuantity;
        line->discountType = item->discountType;
        line->isDiscount = item->isDiscount;
        line->guiderUid = item->guiderUid;
        line->discount = item->discount;
        line->remark = item->remark;
        line->existingRemark = item->existingRemark;
        line->guidersCommissionData = item->guidersCommissionData;
        break;
    }

    if (incQuantity != 0) {
        const Items locked = itemsForLockPromotionComboGroups();
        if (VQComboControl::hasUseOldUI()) {
            Items taken; // copies: the groups' own lines keep their quantities
            for (const auto& line : locked)
                taken.append(line->copy());
            deleteItemsInOriginalItems(taken);
        }
        if (!locked.isEmpty()) {
            for (const auto& line : locked)
                addItemToShoppingCart(line);
            if (VQComboControl::hasUseOldUI())
                promotion->resetLockPromotionComboGroups();
            updateOrderAmount(*order);
        }
    }
    if (item->comboGroupUid > 0) {
        for (const auto& group : lockedGroups()) {
            if (group->comboGroupUid != item->comboGroupUid)
                continue;
            for (const auto& line : group->items)
                if (line->productUid == item->productUid)
                    line->existingRemark = item->existingRemark;
        }
    }
    const Items locked = itemsForLockPromotionComboGroups();

    order->items = VQOrder::Items();
    for (const auto& line : working) {
        auto entry = line->copy();
        const bool lockedLine = isLockItem(*entry, locked);
        entry->customerPassProductCost = QJsonObject();
        std::shared_ptr<VQItem> absorbing;
        if (!lockedLine) {
            absorbing = itemWithProductUid(entry->productUid, order->items);
            if (absorbing) {
                absorbing->quantity += entry->quantity;
                absorbing->discount = entry->discount;
            }
        }
        if (isResetItemDiscount(*entry))
            entry->discount = hundred;
        entry->discountTypes.clear();
        entry->flag = 0;
        if (!lockedLine && !absorbing)
            order->items.append(entry);
    }

    const Items prepared = resetItems(working);
    resetItemsOrder(prepared);
    originalItems = foldedCopies(prepared, &VQItem::isEqualToItemForManual);
    for (const auto& line : originalItems + order->items)
        if (line->promotionUid != 0)
            line->discount = hundred;
    updateOrderAmount(*order);
}

VQOrderManager::Items VQOrderManager::resetItems(const Items& items)
{
    Items prepared;
    for (const auto& line : items) {
        auto entry = line->copy();
        line->customerPassProductCost = QJsonObject();
        if (entry->promotionRuleUid != 0) {
            if (!hasManualDiscountType(*entry) && VQComboControl::hasComboShallAutoMatch())
                VQPromotionUtil::resetPromotionByItem(*entry);
        } else if (entry->discountType == 0 && !hasManualDiscountType(*entry)) {
            entry->discountType = 0;
            entry->comboGroupUid = 0;
            entry->discount = hundred;
        }
        if (entry->quantity > 0) {
            prepared.append(entry);
            continue;
        }
        const auto position = std::find_if(orderOriginalItems.begin(), orderOriginalItems.end(),
                                           [&](const auto& kept) { return kept->productUid == entry->productUid; });
        if (position != orderOriginalItems.end())
            orderOriginalItems.erase(position);
    }
    return prepared;
}

bool VQOrderManager::hasManualDiscountType(const VQItem& item)
{
    return item.promotionUid == 0
        && (item.discount != platform::Decimal(100) || item.discountTypes.contains(kManualDiscount));
}

void VQOrderManager::resetItemsOrder(const Items& items)
{
    std::int64_t position = 0;
    for (const auto& line : items)
        line->order = position++;
}

bool VQOrderManager::isLockItem(const VQItem& item, const Items& lockItems)
{
    return std::any_of(lockItems.begin(), lockItems.end(), [&](const auto& line) {
        return line->comboGroupUid == item.comboGroupUid && line->productUid == item.productUid;
    });
}

// ------------------------------------------------------------ removing lines

void VQOrderManager::removeItem(const std::shared_ptr<VQItem>& item)
{
    assertOwnerThread();
    if (VQComboControl::hasUseOldUI()) {
        promotion->resetLockPromotionComboGroups();
    } else {
        lockedGroups().removeIf([&](const auto& group) {
            return group->comboGroupUid == item->comboGroupUid
                && std::any_of(group->items.begin(), group->items.end(),
                               [&](const auto& line) { return line->groupBatchUId == item->groupBatchUId; });
        });
    }
    deleteItem(*item);
    const auto product = item->product();
    orderengine::forgetCurrentProductPrice(product ? product->uid : item->productUid);
}

void VQOrderManager::takeLineOut(const VQItem& item, Items& working) const
{
    const std::int64_t index = indexOfItem(item, working);
    if (index == kNotFound || working.at(index)->productUid != item.productUid)
        return;
    const auto candidate = working.takeAt(index);
    if (isBatchLine(*candidate))
        working.removeIf([&](const auto& line) { return line->groupBatchUId == item.groupBatchUId; });
}

void VQOrderManager::deleteItem(const VQItem& item)
{
    Items working = getItemsExcludeOrderNoticeItems();
    takeLineOut(item, working);
    rebuildAfterDelete(working);
}

void VQOrderManager::deleteItems(const Items& items)
{
    // Every line is matched against the cart as it stands now: after a
    // recompute the lines are numbered anew, so a later line's number would
    // point at another line.
    Items working = getItemsExcludeOrderNoticeItems();
    for (const auto& item : items)
        takeLineOut(*item, working);
    rebuildAfterDelete(working);
}

void VQOrderManager::rebuildAfterDelete(const Items& working)
{
    const Items prepared = resetItems(working);
    order->items = VQOrder::Items();
    for (const auto& line : prepared) {
        auto entry = line->copy();
        entry->customerPassProductCost = QJsonObject();
        entry->discountTypes.clear();
        entry->flag = 0;
        if (const auto absorbing = itemWithProductUid(entry->productUid, order->items)) {
            absorbing->quantity += entry->quantity;
            absorbing->discount = entry->discount;
        } else if (entry->groupBatchUId <= 0) {
            order->items.append(entry);
        }
    }
    originalItems = foldedCopies(prepared, &VQItem::isEqualToItem);
    for (const auto& line : originalItems + order->items)
        if (line->promotionUid != 0)
            line->discount = hundred;
    updateOrderAmount(*order);
}

void VQOrderManager::removeItems(const Items& items)
{
    assertOwnerThread();
    deleteItems(items);
    if (promotion->result && promotion->result->originalOrder)
        order = promotion->result->originalOrder->copy();
    updateOrderAmount(*order);
}

void VQOrderManager::updateOrderAmount()
{
    assertOwnerThread();
    const Items lines = resItems();
    clearItems();
    Items setAside;
    for (const auto& line : lines) {
        // Member pricing goes; a discount the cashier gave by hand stays.
        const bool manual = line->discountTypes.contains(kManualDiscount)
            || (line->promotionUid == 0 && (line->discountType == 1 || line->discountType == 2));
        if (!manual) {
            line->discountType = 0;
            line->discount = hundred;
        }
        if (VQComboControl::hasUseNewUI() && line->groupBatchUId > 0) {
            setAside.append(line);
            continue;
        }
        actualAddToSalesListFromItem(line);
    }
    if (!setAside.isEmpty())
        addComboItem(setAside);
}

void VQOrderManager::modifyItem(const VQItem& newItem, const VQItem& oldItem)
{
    const auto& result = promotion->result;
    if (!result || !result->originalOrder)
        return;
    auto& lines = result->originalOrder->items;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto& line = lines.at(i);
        if (line->productUid != newItem.productUid)
            continue;
        line->quantity = line->quantity - oldItem.quantity + newItem.quantity;
        if (line->quantity == 0) {
            lines.removeAt(i);
            break;
        }
    }
    result->setOrder(*result->originalOrder->copy());
}

void VQOrderManager::deleteOrderItem()
{
    const auto& result = promotion->result;
    if (!result)
        return;
    result->summaryAmount();
    order->netAmount = result->netAmount;
    order->netProfit = order->netAmount - result->totalCost;
    order->discount = hundred;
}

// ------------------------------------------------ coupons and extra charge

bool VQOrderManager::isUseCoupon()
{
    return promotion->isUseCoupon();
}

void VQOrderManager::computeExtraChargeWithUniversalPayMethod(const VQNUniversalPayMethod& payMethod)
{
    promotion->computeExtraChargeWithUniversalPayMethod(payMethod);
}

void VQOrderManager::removeExtraCharge()
{
    promotion->removeExtraCharge();
}

platform::Decimal VQOrderManager::extraCharge() const
{
    const auto& result = promotion->result;
    return result && !result->extraCharge.isNaN() ? result->extraCharge : zero;
}

platform::Decimal VQOrderManager::extraChargeRate() const
{
    const auto& result = promotion->result;
    return result && !result->extraChargeRate.isNaN() ? result->extraChargeRate : zero;
}
