#include "core/database/LocalDataWipe.h"

#include "core/database/DBConnection.h"

#include <QLoggingCategory>

#include <array>
#include <cstddef>
#include <iterator>
#include <mutex>
#include <optional>
#include <span>
#include <utility>

namespace localdatawipe_detail {

Q_LOGGING_CATEGORY(lcWipe, "ledrix.wipe")

constexpr std::size_t kDownloadedCount = 93;
constexpr std::size_t kLogoffCount = 65;
constexpr std::size_t kStepCount = kDownloadedCount + kLogoffCount;

const char* const kOwners[] = {
    "VQGuiderDao",
    "VQGuiderProductSelectionRuleItemDao",
    "VQGuiderTagDao",
    "VQGuiderTagMappingDao",
    "VQCashierDao",
    "VQCashierAuthDao",
    "VQNCashierExtDao",
    "VQTypeDao",
    "VQTypeOptionDao",
    "VQProductDao",
    "VQProductExtBarcodesDao",
    "VQProductOptionDao",
    "VQPhotoDao",
    "VQUserOptionDao",
    "VQUserOptionExtDao",
    "VQCustomerPointRuleDao",
    "VQCustomerPointExchangeProductDao",
    "VQProductTagMappingDao",
    "VQProductTagDao",
    "VQProductTagGroupDao",
    "VQPromotionProductSelectionRuleDao",
    "VQPromotionProductSelectionRuleItemDao",
    "VQPromotionDiscountDao",
    "VQPromotionGradientDiscountItemDao",
    "VQPromotionGradientDiscountDao",
    "VQPromotionGiftDao",
    "VQPromotionGroupDao",
    "VQPromotionSecondDiscountsDao",
    "VQPromotionRedemptionDao",
    "VQPromotionRuleDao",
    "VQPromotionCombosDao",
    "VQPromotionComboGroupDao",
    "VQPromotionCashBackDao",
    "VQPromotionOptionPackageDao",
    "VQPromotionProductRedemptionGroupDao",
    "VQPromotionProductRedemptionNewDao",
    "VQRestaurantAreaDao",
    "VQOrderNoticeDao",
    "VQPromotionCouponDao",
    "VQProductAttributeDao",
    "VQProductAttributeMappingDao",
    "VQProductAttributePackageDao",
    "VQPassProductDao",
    "VQPassProductItemDao",
    "VQCustomerPassProductDao",
    "VQPassProductPromotionDao",
    "VQCustomPayMethodDao",
    "VQPayMethodSwitchDao",
    "VQCombProductItemDao",
    "VQChargeRuleDao",
    "VQChargeRuleGiftItemDao",
    "VQChargeRuleCustomerCategoryDao",
    "VQShoppingCardBasisDao",
    "VQShoppingCardRuleDao",
    "VQShoppingCardProductSelectionRuleDao",
    "VQShoppingCardProductSelectionRuleItemDao",
    "VQPrepaidcardruleDao",
    "VQUserPrinterDao",
    "VQCateSettingDao",
    "VQProductCommomAttributeDao",
    "VQIBoxPayConfigDao",
    "VQUserConfigDao",
    "VQProductUnitDao",
    "VQProductUnitExchangeDao",
    "VQCustomerTagDao",
    "VQCustomerTagGroupDao",
    "VQCustomerManagementDao",
    "VQProductCustomerPriceDao",
    "VQUserFixedPaymethodDao",
    "VQCaseProductDao",
    "VQCaseProductItemForRetailDao",
    "VQProductTagExtDao",
    "VQLogisticsOrderDistributionInfoDao",
    "TyroPayInfoDao",
    "VQCustomerCategoryDiscountDao",
    "VQFlavorProductDao",
    "VQSystemNotificationDao",
    "VQCategoryPointRuleDao",
    "VQCustomerCategoryPointRuleDao",
    "VQCustomerCategoryFestivalPointRuleDao",
    "VQCustomerCategoryDao",
    "VQCustomerPointExchangeAmountDao",
    "VQInComeExpensesTypeDao",
    "VQPrintingTemplateDao",
    "VQPromotionRuleCustomerCategoryDao",
    "VQUserLabelPrinterDao",
    "VQProductAttributeForClothingDao",
    "VQNutrientDao",
    "VQProductNutrientDao",
    "VQProductBrandDao",
    "VQPurchasingLabelOptionDao",
    "VQUserTicketTagDao",
    "VQUserTicketTagGroupDao",
    "VQProductOrderRequestDao",
    "VQProductOrderItemDao",
    "VQNetOrderItemAttributesDao",
    "VQProductOrderDao",
    "VQNReservationDepositDao",
    "VQNReservationDepositProductDao",
    "VQNReservationDepositProductAttributeDao",
    "VQNReservationOrderStatusDao",
    "VQOfflineUnPackCaseProductDao",
    "VQOfflineRequestUnpackApiFailObjectDao",
    "VQNExtraChargeExcludeProductCategoryDao",
    "VQNExtraChargeExcludeProductLabelDao",
    "VQThirdProductOrderDao",
    "VQProductThirdOrderRequestDao",
    "VQHangOrderDao",
    "VQPlaceOrderDao",
    "VQOrderDao",
    "VQOrderExtDao",
    "VQBookingDao",
    "VQStockFlowModifyDao",
    "VQDiscardReasonDao",
    "VQDiscardInventoryDao",
    "VQSyncDao",
    "VQOptionDao",
    "VQJDPOSRecordDao",
    "VQJDPosAmountRecordDao",
    "VQBuyPassProductRecordDao",
    "VQExpensePassProductRecordDao",
    "VQAuditStockRecordDao",
    "VQMemberRechargeStatisticsDao",
    "VQLocalDeviceDao",
    "VQLocalSyncEntityKeyRecordDao",
    "VQNSupplierDao",
    "VQNRevolvingAmountDao",
    "VQUserDao",
    "VQUseClientDao",
    "VQShoppingCardRechargeRecordDao",
    "VQMemberCategoryDao",
    "VQCountDao",
    "VQNTradeVersionControl",
    "VQAuditModifyStockDao",
    "VQNotifyStampDao",
    "VQNotifyMessageDao",
    "VQNHandoverLocalHistoryDao",
    "VQNHandoverCellDataDao",
    "VQNHandoverDetailModelDao",
    "VQRefundPassProductRecordDao",
    "VQNClientReminderDao",
    "VQRechargeDataDao",
    "VQBuyPrepaidCardRecordDao",
    "VQPayMethodSortingDao",
    "VQOrderPointsLogDao",
    "VQGuiderCommissionDao",
    "VQSchemeCommissionDao",
    "VQCommissionForManualDao",
    "VQModifyStockDao",
    "VQThirdPayRequestDataDao",
    "VQThirdPayRequestDao",
    "VQThirdUseCouponRequestDao",
    "VQThirdPayCardPaymentRequestDao",
    "VQThirdCardCouponDetalRequestDao",
    "VQThirdCardDataDetailDao",
    "VQThirdBlueCardRechargeRequestDao",
    "VQThirdDriveUniKeyDao",
    "VQPromotionCouponUseDao",
};
static_assert(std::size(kOwners) == kStepCount, "one owner name per step");
static_assert(static_cast<std::size_t>(LocalDataWipeStep::VQProductOrderRequestDao) == kDownloadedCount,
              "the log-off group starts after the downloaded data");
static_assert(static_cast<std::size_t>(LocalDataWipeStep::VQPromotionCouponUseDao) + 1 == kStepCount,
              "the log-off group ends the list");

template <std::size_t First, std::size_t... I>
constexpr std::array<LocalDataWipeStep, sizeof...(I)> stepRange(std::index_sequence<I...>)
{
    return {static_cast<LocalDataWipeStep>(First + I)...};
}

constexpr auto kDownloadedSteps = stepRange<0>(std::make_index_sequence<kDownloadedCount>());
constexpr auto kLogoffSteps = stepRange<kDownloadedCount>(std::make_index_sequence<kLogoffCount>());

// Steps whose data-access classes this build does not have yet: plain row
// deletions, registered by the wipe itself. When the class comes, it registers
// its own step (which replaces this one) and its line here goes.
struct AwaitingOwner {
    LocalDataWipeStep step;
    const char* tables[2];
};

// Table names reach SQL only from registrations; this keeps them to names that
// need nothing beyond back-quotes.
bool isPlainName(const char* name)
{
    if (!name || !*name)
        return false;
    for (const char* c = name; *c; ++c) {
        const bool ok = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_';
        if (!ok)
            return false;
    }
    return true;
}

struct Registration {
    QStringList tables;
    localdatawipe::Operation operation = nullptr;
    bool byOwner = false;
};

class Registry {
public:
    Registry();

    bool add(LocalDataWipeStep step, std::span<const char* const> tables, localdatawipe::Operation operation,
             bool byOwner)
    {
        QStringList names;
        for (const char* table : tables) {
            if (!table)
                continue;
            if (!isPlainName(table))
                return false;
            names << QString::fromLatin1(table);
        }
        std::lock_guard lock(mutex_);
        std::optional<Registration>& slot = steps_[index(step)];
        if (slot && slot->byOwner)
            return false;
        slot = Registration{std::move(names), operation, byOwner};
        return true;
    }

    std::optional<Registration> find(LocalDataWipeStep step) const
    {
        std::lock_guard lock(mutex_);
        return steps_[index(step)];
    }

    static std::size_t index(LocalDataWipeStep step) { return static_cast<std::size_t>(step); }

private:
    mutable std::mutex mutex_;
    std::array<std::optional<Registration>, kStepCount> steps_;
};

Registry::Registry()
{
    static const AwaitingOwner awaiting[] = {
    {LocalDataWipeStep::VQGuiderDao, {"guider"}},
    {LocalDataWipeStep::VQGuiderProductSelectionRuleItemDao, {"guiderproductselectionruleitem"}},
    {LocalDataWipeStep::VQGuiderTagDao, {"guidertag"}},
    {LocalDataWipeStep::VQGuiderTagMappingDao, {"guidertagmapping"}},
    {LocalDataWipeStep::VQCashierDao, {"cashier"}},
    {LocalDataWipeStep::VQCashierAuthDao, {"cashier_auth"}},
    {LocalDataWipeStep::VQNCashierExtDao, {"cashier_ext"}},
    {LocalDataWipeStep::VQTypeDao, {"type"}},
    {LocalDataWipeStep::VQTypeOptionDao, {"type_option"}},
    {LocalDataWipeStep::VQProductDao, {"product"}},
    {LocalDataWipeStep::VQProductExtBarcodesDao, {"productExtBarcodes"}},
    {LocalDataWipeStep::VQProductOptionDao, {"product_option"}},
    {LocalDataWipeStep::VQPhotoDao, {"photo"}},
    {LocalDataWipeStep::VQCustomerPointRuleDao, {"customer_point_rule"}},
    {LocalDataWipeStep::VQCustomerPointExchangeProductDao, {"customer_point_exchange_product"}},
    {LocalDataWipeStep::VQProductTagMappingDao, {"producttagmapping"}},
    {LocalDataWipeStep::VQProductTagDao, {"producttag"}},
    {LocalDataWipeStep::VQProductTagGroupDao, {"producttaggroup"}},
    {LocalDataWipeStep::VQPromotionProductSelectionRuleDao, {"promotionproductselectionrule"}},
    {LocalDataWipeStep::VQPromotionProductSelectionRuleItemDao, {"promotionproductselectionruleitem"}},
    {LocalDataWipeStep::VQPromotionDiscountDao, {"promotion_discount"}},
    {LocalDataWipeStep::VQPromotionGradientDiscountItemDao, {"promotion_gradient_discount_item"}},
    {LocalDataWipeStep::VQPromotionGradientDiscountDao, {"promotion_gradient_discount"}},
    {LocalDataWipeStep::VQPromotionGiftDao, {"promotion_gift"}},
    {LocalDataWipeStep::VQPromotionGroupDao, {"promotion_group"}},
    {LocalDataWipeStep::VQPromotionSecondDiscountsDao, {"promotion_half_price"}},
    {LocalDataWipeStep::VQPromotionRedemptionDao, {"promotion_redemption"}},
    {LocalDataWipeStep::VQPromotionRuleDao, {"promotion_rule"}},
    {LocalDataWipeStep::VQPromotionCombosDao, {"promotion_combos"}},
    {LocalDataWipeStep::VQPromotionComboGroupDao, {"promotion_combo_group"}},
    {LocalDataWipeStep::VQPromotionCashBackDao, {"promotion_cash_back"}},
    {LocalDataWipeStep::VQPromotionOptionPackageDao, {"promotion_option_package"}},
    {LocalDataWipeStep::VQPromotionProductRedemptionGroupDao, {"promotion_product_redemption_group"}},
    {LocalDataWipeStep::VQPromotionProductRedemptionNewDao, {"promotion_product_redemption_new"}},
    {LocalDataWipeStep::VQRestaurantAreaDao, {"restaurant_area", "restaurant_table"}},
    {LocalDataWipeStep::VQOrderNoticeDao, {"order_notice"}},
    {LocalDataWipeStep::VQPromotionCouponDao, {"promotion_coupon"}},
    {LocalDataWipeStep::VQProductAttributeDao, {"product_attribute"}},
    {LocalDataWipeStep::VQProductAttributeMappingDao, {"product_attribute_mapping"}},
    {LocalDataWipeStep::VQProductAttributePackageDao, {"product_attribute_package"}},
    {LocalDataWipeStep::VQPassProductDao, {"pass_product"}},
    {LocalDataWipeStep::VQPassProductItemDao, {"pass_product_item"}},
    {LocalDataWipeStep::VQCustomerPassProductDao, {"customer_pass_product"}},
    {LocalDataWipeStep::VQPassProductPromotionDao, {"pass_product_promotion"}},
    {LocalDataWipeStep::VQCustomPayMethodDao, {"custom_pay_method"}},
    {LocalDataWipeStep::VQPayMethodSwitchDao, {"pay_method_switch"}},
    {LocalDataWipeStep::VQCombProductItemDao, {"combproductitem"}},
    {LocalDataWipeStep::VQChargeRuleDao, {"charge_rule"}},
    {LocalDataWipeStep::VQChargeRuleGiftItemDao, {"charge_rule_gift_item"}},
    {LocalDataWipeStep::VQChargeRuleCustomerCategoryDao, {"charge_rule_customer_category"}},
    {LocalDataWipeStep::VQShoppingCardBasisDao, {"shopping_card_basis"}},
    {LocalDataWipeStep::VQShoppingCardRuleDao, {"shopping_card_rule"}},
    {LocalDataWipeStep::VQShoppingCardProductSelectionRuleDao, {"shopping_card_product_selection_rule"}},
    {LocalDataWipeStep::VQShoppingCardProductSelectionRuleItemDao, {"shopping_card_product_selection_rule_item"}},
    {LocalDataWipeStep::VQPrepaidcardruleDao, {"prepaidcardrule"}},
    {LocalDataWipeStep::VQUserPrinterDao, {"user_printer"}},
    {LocalDataWipeStep::VQCateSettingDao, {"cate_setting"}},
    {LocalDataWipeStep::VQProductCommomAttributeDao, {"product_common_attribute"}},
    {LocalDataWipeStep::VQIBoxPayConfigDao, {"box_pay_config"}},
    {LocalDataWipeStep::VQProductUnitDao, {"product_unit"}},
    {LocalDataWipeStep::VQProductUnitExchangeDao, {"product_unit_exchange"}},
    {LocalDataWipeStep::VQCustomerTagDao, {"customer_tag"}},
    {LocalDataWipeStep::VQCustomerTagGroupDao, {"customer_tag_group"}},
    {LocalDataWipeStep::VQCustomerManagementDao, {"customermanagement"}},
    {LocalDataWipeStep::VQProductCustomerPriceDao, {"product_customer_price"}},
    {LocalDataWipeStep::VQUserFixedPaymethodDao, {"userfixedpaymethod"}},
    {LocalDataWipeStep::VQCaseProductDao, {"case_product"}},
    {LocalDataWipeStep::VQCaseProductItemForRetailDao, {"caseproductitemforretail"}},
    {LocalDataWipeStep::VQProductTagExtDao, {"producttagext"}},
    {LocalDataWipeStep::VQLogisticsOrderDistributionInfoDao, {"logistics_order_distribution_info"}},
    {LocalDataWipeStep::TyroPayInfoDao, {"tyro_pay_info"}},
    {LocalDataWipeStep::VQCustomerCategoryDiscountDao, {"customer_category_discount"}},
    {LocalDataWipeStep::VQFlavorProductDao, {"flavor_product"}},
    {LocalDataWipeStep::VQSystemNotificationDao, {"systemnotification"}},
    {LocalDataWipeStep::VQCategoryPointRuleDao, {"categorypointrule"}},
    {LocalDataWipeStep::VQCustomerCategoryPointRuleDao, {"customercategorypointrule"}},
    {LocalDataWipeStep::VQCustomerCategoryFestivalPointRuleDao, {"customercategoryfestivalpointrule"}},
    {LocalDataWipeStep::VQCustomerCategoryDao, {"customercategory"}},
    {LocalDataWipeStep::VQCustomerPointExchangeAmountDao, {"customerpointexchangeamount"}},
    {LocalDataWipeStep::VQInComeExpensesTypeDao, {"in_come_expenses_type"}},
    {LocalDataWipeStep::VQPrintingTemplateDao, {"printing_template"}},
    {LocalDataWipeStep::VQPromotionRuleCustomerCategoryDao, {"promotion_rule_customer_category"}},
    {LocalDataWipeStep::VQUserLabelPrinterDao, {"user_label_printer"}},
    {LocalDataWipeStep::VQProductAttributeForClothingDao, {"productattributeforclothing"}},
    {LocalDataWipeStep::VQNutrientDao, {"nutrient"}},
    {LocalDataWipeStep::VQProductNutrientDao, {"product_nutrient"}},
    {LocalDataWipeStep::VQProductBrandDao, {"product_brand"}},
    {LocalDataWipeStep::VQPurchasingLabelOptionDao, {"VQPurchasingLabelOption"}},
    {LocalDataWipeStep::VQProductOrderRequestDao, {"product_order_request"}},
    {LocalDataWipeStep::VQProductOrderItemDao, {"netOrder_item"}},
    {LocalDataWipeStep::VQNetOrderItemAttributesDao, {"netorder_item_attibute"}},
    {LocalDataWipeStep::VQProductOrderDao, {"product_order"}},
    {LocalDataWipeStep::VQNReservationDepositDao, {"VQNReservationDeposit"}},
    {LocalDataWipeStep::VQNReservationDepositProductDao, {"VQNReservationDepositProduct"}},
    {LocalDataWipeStep::VQNReservationDepositProductAttributeDao, {"VQNReservationDepositProductAttribute"}},
    {LocalDataWipeStep::VQNReservationOrderStatusDao, {"VQNReservationOrderStatus"}},
    {LocalDataWipeStep::VQOfflineUnPackCaseProductDao, {"VQOfflineUnPackCaseProduct"}},
    {LocalDataWipeStep::VQOfflineRequestUnpackApiFailObjectDao, {"VQOfflineRequestUnpackApiFailObject"}},
    {LocalDataWipeStep::VQNExtraChargeExcludeProductCategoryDao, {"VQNExtraChargeExcludeProductCategory"}},
    {LocalDataWipeStep::VQNExtraChargeExcludeProductLabelDao, {"VQNExtraChargeExcludeProductLabel"}},
    {LocalDataWipeStep::VQThirdProductOrderDao, {"third_product_order"}},
    {LocalDataWipeStep::VQProductThirdOrderRequestDao, {"product_third_order_request"}},
    {LocalDataWipeStep::VQHangOrderDao, {"hang_item", "hang_order"}},
    {LocalDataWipeStep::VQPlaceOrderDao, {"place_order"}},
    {LocalDataWipeStep::VQOrderDao, {"order", "item"}},
    {LocalDataWipeStep::VQOrderExtDao, {"OrderExt"}},
    {LocalDataWipeStep::VQBookingDao, {"booking", "booking_item"}},
    {LocalDataWipeStep::VQStockFlowModifyDao, {"stock_flow_modify"}},
    {LocalDataWipeStep::VQDiscardReasonDao, {"discard_reason"}},
    {LocalDataWipeStep::VQDiscardInventoryDao, {"discard_inventory"}},
    {LocalDataWipeStep::VQSyncDao, {"sync"}},
    {LocalDataWipeStep::VQJDPOSRecordDao, {"jd_pos_record"}},
    {LocalDataWipeStep::VQJDPosAmountRecordDao, {"jd_pos_amount_record"}},
    {LocalDataWipeStep::VQBuyPassProductRecordDao, {"buy_pass_product_record"}},
    {LocalDataWipeStep::VQExpensePassProductRecordDao, {"expense_pass_product_record"}},
    {LocalDataWipeStep::VQAuditStockRecordDao, {"audit_stock_record"}},
    {LocalDataWipeStep::VQMemberRechargeStatisticsDao, {"member_recharge_statistics"}},
    {LocalDataWipeStep::VQLocalDeviceDao, {"local_device"}},
    {LocalDataWipeStep::VQLocalSyncEntityKeyRecordDao, {"localsyncentitykeyrecord"}},
    {LocalDataWipeStep::VQNSupplierDao, {"supplier"}},
    {LocalDataWipeStep::VQNRevolvingAmountDao, {"revolving_amount"}},
    {LocalDataWipeStep::VQUserDao, {"user"}},
    {LocalDataWipeStep::VQUseClientDao, {"user_client"}},
    {LocalDataWipeStep::VQShoppingCardRechargeRecordDao, {"shopping_card_recharge_record"}},
    {LocalDataWipeStep::VQMemberCategoryDao, {"member_category"}},
    {LocalDataWipeStep::VQCountDao, {"count_stock"}},
    {LocalDataWipeStep::VQAuditModifyStockDao, {"audit_modify_stock"}},
    {LocalDataWipeStep::VQNotifyStampDao, {"notify_stamp"}},
    {LocalDataWipeStep::VQNotifyMessageDao, {"notify_message_new"}},
    {LocalDataWipeStep::VQNHandoverLocalHistoryDao, {"VQNHandoverLocalHistory"}},
    {LocalDataWipeStep::VQNHandoverCellDataDao, {"VQNHandoverCellData"}},
    {LocalDataWipeStep::VQNHandoverDetailModelDao, {"VQNHandoverDetailModel"}},
    {LocalDataWipeStep::VQRefundPassProductRecordDao, {"VQRefundPassProductRecord"}},
    {LocalDataWipeStep::VQNClientReminderDao, {"VQNClientReminder"}},
    {LocalDataWipeStep::VQRechargeDataDao, {"VQRechargeData"}},
    {LocalDataWipeStep::VQBuyPrepaidCardRecordDao, {"VQBuyPrepaidCardRecord"}},
    {LocalDataWipeStep::VQPayMethodSortingDao, {"VQPayMethodSorting"}},
    {LocalDataWipeStep::VQOrderPointsLogDao, {"VQOrderPointsLog"}},
    {LocalDataWipeStep::VQModifyStockDao, {"VQModifyStock"}},
    {LocalDataWipeStep::VQThirdPayRequestDataDao, {"VQThirdPayRequestData"}},
    {LocalDataWipeStep::VQThirdPayRequestDao, {"VQThirdPayRequest"}},
    {LocalDataWipeStep::VQThirdUseCouponRequestDao, {"VQThirdUseCouponRequest"}},
    {LocalDataWipeStep::VQThirdPayCardPaymentRequestDao, {"VQThirdPayCardPaymentRequest"}},
    {LocalDataWipeStep::VQThirdCardCouponDetalRequestDao, {"VQThirdCardCouponDetalRequest"}},
    {LocalDataWipeStep::VQThirdCardDataDetailDao, {"VQThirdCardDataDetail"}},
    {LocalDataWipeStep::VQThirdBlueCardRechargeRequestDao, {"VQThirdBlueCardRechargeRequest"}},
    {LocalDataWipeStep::VQThirdDriveUniKeyDao, {"driveUniKey"}},
    // Their owners register them; a program that does not link the owner still empties the tables.
    {LocalDataWipeStep::VQUserTicketTagDao, {"user_ticket_tag"}},
    {LocalDataWipeStep::VQUserTicketTagGroupDao, {"user_ticket_tag_group"}},
    {LocalDataWipeStep::VQPromotionCouponUseDao, {"VQPromotionCouponUse"}},
    };
    for (const AwaitingOwner& entry : awaiting)
        add(entry.step, entry.tables, nullptr, false);
}

Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace localdatawipe_detail

namespace localdatawipe {

bool registerStep(LocalDataWipeStep step, std::initializer_list<const char*> tables, Operation operation)
{
    return localdatawipe_detail::registry().add(step, std::span(tables.begin(), tables.size()), operation, true);
}

std::span<const LocalDataWipeStep> downloadedDataSteps()
{
    return localdatawipe_detail::kDownloadedSteps;
}

std::span<const LocalDataWipeStep> logoffSteps()
{
    return localdatawipe_detail::kLogoffSteps;
}

QString ownerOf(LocalDataWipeStep step)
{
    return QString::fromLatin1(localdatawipe_detail::kOwners[localdatawipe_detail::Registry::index(step)]);
}

bool isRegistered(LocalDataWipeStep step)
{
    return localdatawipe_detail::registry().find(step).has_value();
}

QStringList tablesOf(LocalDataWipeStep step)
{
    const auto registration = localdatawipe_detail::registry().find(step);
    return registration ? registration->tables : QStringList();
}

QStringList tablesOf(std::span<const LocalDataWipeStep> steps)
{
    QStringList names;
    for (const LocalDataWipeStep step : steps)
        names << tablesOf(step);
    return names;
}

void runStep(LocalDataWipeStep step, DBConnection& db)
{
    const auto registration = localdatawipe_detail::registry().find(step);
    if (!registration)
        return;
    // A table not created yet fails its step: expected, and harmless.
    DBConnection::ExpectedFailures expected(db);
    if (registration->operation) {
        registration->operation(db);
        return;
    }
    for (const QString& table : registration->tables) {
        // Before the first data download most tables do not exist yet.
        if (!db.tableExists(table)) {
            qCDebug(localdatawipe_detail::lcWipe) << "no table to empty:" << table;
            continue;
        }
        if (!db.executeUpdate(QStringLiteral("delete from `%1`").arg(table)))
            qCDebug(localdatawipe_detail::lcWipe) << "table not emptied:" << table;
    }
}

void run(bool logoff, DBConnection& db)
{
    for (const LocalDataWipeStep step : downloadedDataSteps())
        runStep(step, db);
    if (!logoff)
        return;
    for (const LocalDataWipeStep step : logoffSteps())
        runStep(step, db);
}

} // namespace localdatawipe
