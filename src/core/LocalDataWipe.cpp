#include "core/LocalDataWipe.h"

#include "core/DBConnection.h"
#include "core/VQOptionDao.h"
#include "core/VQUserConfigDao.h"
#include "core/VQUserOptionDao.h"
#include "core/VQUserOptionExtDao.h"
#include "core/neighbours/VQCommissionForManualDao.h"
#include "core/neighbours/VQGuiderCommissionDao.h"
#include "core/neighbours/VQNTradeVersionControl.h"
#include "core/neighbours/VQSchemeCommissionDao.h"

#include <QLoggingCategory>

namespace localdatawipe_detail {

// The edition reset only schedules work on the edition's own queue.
bool clearVersion(DBConnection&)
{
    VQNTradeVersionControl::clearVerison();
    return true;
}

// Table names reach SQL only from the fixed lists below; this guards the
// lists themselves against a name that would need more than back-quotes.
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

// 91 steps
const LocalDataWipeStep kDownloadedDataSteps[] = {
    {"VQGuiderDao", {"guider"}, nullptr},
    {"VQGuiderProductSelectionRuleItemDao", {"guiderproductselectionruleitem"}, nullptr},
    {"VQGuiderTagDao", {"guidertag"}, nullptr},
    {"VQGuiderTagMappingDao", {"guidertagmapping"}, nullptr},
    {"VQCashierDao", {"cashier"}, nullptr},
    {"VQCashierAuthDao", {"cashier_auth"}, nullptr},
    {"VQNCashierExtDao", {"cashier_ext"}, nullptr},
    {"VQTypeDao", {"type"}, nullptr},
    {"VQTypeOptionDao", {"type_option"}, nullptr},
    {"VQProductDao", {"product"}, nullptr},
    {"VQProductExtBarcodesDao", {"productExtBarcodes"}, nullptr},
    {"VQProductOptionDao", {"product_option"}, nullptr},
    {"VQPhotoDao", {"photo"}, nullptr},
    {"VQUserOptionDao", {"user_option"}, VQUserOptionDao::deleteAllWithDB},
    {"VQUserOptionExtDao", {"user_option_ext"}, VQUserOptionExtDao::deleteAllWithDB},
    {"VQCustomerPointRuleDao", {"customer_point_rule"}, nullptr},
    {"VQCustomerPointExchangeProductDao", {"customer_point_exchange_product"}, nullptr},
    {"VQProductTagMappingDao", {"producttagmapping"}, nullptr},
    {"VQProductTagDao", {"producttag"}, nullptr},
    {"VQProductTagGroupDao", {"producttaggroup"}, nullptr},
    {"VQPromotionProductSelectionRuleDao", {"promotionproductselectionrule"}, nullptr},
    {"VQPromotionProductSelectionRuleItemDao", {"promotionproductselectionruleitem"}, nullptr},
    {"VQPromotionDiscountDao", {"promotion_discount"}, nullptr},
    {"VQPromotionGradientDiscountItemDao", {"promotion_gradient_discount_item"}, nullptr},
    {"VQPromotionGradientDiscountDao", {"promotion_gradient_discount"}, nullptr},
    {"VQPromotionGiftDao", {"promotion_gift"}, nullptr},
    {"VQPromotionGroupDao", {"promotion_group"}, nullptr},
    {"VQPromotionSecondDiscountsDao", {"promotion_half_price"}, nullptr},
    {"VQPromotionRedemptionDao", {"promotion_redemption"}, nullptr},
    {"VQPromotionRuleDao", {"promotion_rule"}, nullptr},
    {"VQPromotionCombosDao", {"promotion_combos"}, nullptr},
    {"VQPromotionComboGroupDao", {"promotion_combo_group"}, nullptr},
    {"VQPromotionCashBackDao", {"promotion_cash_back"}, nullptr},
    {"VQPromotionOptionPackageDao", {"promotion_option_package"}, nullptr},
    {"VQPromotionProductRedemptionGroupDao", {"promotion_product_redemption_group"}, nullptr},
    {"VQPromotionProductRedemptionNewDao", {"promotion_product_redemption_new"}, nullptr},
    {"VQRestaurantAreaDao", {"restaurant_area", "restaurant_table"}, nullptr},
    {"VQOrderNoticeDao", {"order_notice"}, nullptr},
    {"VQPromotionCouponDao", {"promotion_coupon"}, nullptr},
    {"VQProductAttributeDao", {"product_attribute"}, nullptr},
    {"VQProductAttributeMappingDao", {"product_attribute_mapping"}, nullptr},
    {"VQProductAttributePackageDao", {"product_attribute_package"}, nullptr},
    {"VQPassProductDao", {"pass_product"}, nullptr},
    {"VQPassProductItemDao", {"pass_product_item"}, nullptr},
    {"VQCustomerPassProductDao", {"customer_pass_product"}, nullptr},
    {"VQPassProductPromotionDao", {"pass_product_promotion"}, nullptr},
    {"VQCustomPayMethodDao", {"custom_pay_method"}, nullptr},
    {"VQPayMethodSwitchDao", {"pay_method_switch"}, nullptr},
    {"VQCombProductItemDao", {"combproductitem"}, nullptr},
    {"VQChargeRuleDao", {"charge_rule"}, nullptr},
    {"VQChargeRuleGiftItemDao", {"charge_rule_gift_item"}, nullptr},
    {"VQChargeRuleCustomerCategoryDao", {"charge_rule_customer_category"}, nullptr},
    {"VQShoppingCardBasisDao", {"shopping_card_basis"}, nullptr},
    {"VQShoppingCardRuleDao", {"shopping_card_rule"}, nullptr},
    {"VQShoppingCardProductSelectionRuleDao", {"shopping_card_product_selection_rule"}, nullptr},
    {"VQShoppingCardProductSelectionRuleItemDao", {"shopping_card_product_selection_rule_item"}, nullptr},
    {"VQPrepaidcardruleDao", {"prepaidcardrule"}, nullptr},
    {"VQUserPrinterDao", {"user_printer"}, nullptr},
    {"VQCateSettingDao", {"cate_setting"}, nullptr},
    {"VQProductCommomAttributeDao", {"product_common_attribute"}, nullptr},
    {"VQIBoxPayConfigDao", {"box_pay_config"}, nullptr},
    {"VQUserConfigDao", {"user_config"}, VQUserConfigDao::deleteAllWithDB},
    {"VQProductUnitDao", {"product_unit"}, nullptr},
    {"VQProductUnitExchangeDao", {"product_unit_exchange"}, nullptr},
    {"VQCustomerTagDao", {"customer_tag"}, nullptr},
    {"VQCustomerTagGroupDao", {"customer_tag_group"}, nullptr},
    {"VQCustomerManagementDao", {"customermanagement"}, nullptr},
    {"VQProductCustomerPriceDao", {"product_customer_price"}, nullptr},
    {"VQUserFixedPaymethodDao", {"userfixedpaymethod"}, nullptr},
    {"VQCaseProductDao", {"case_product"}, nullptr},
    {"VQCaseProductItemForRetailDao", {"caseproductitemforretail"}, nullptr},
    {"VQProductTagExtDao", {"producttagext"}, nullptr},
    {"VQLogisticsOrderDistributionInfoDao", {"logistics_order_distribution_info"}, nullptr},
    {"TyroPayInfoDao", {"tyro_pay_info"}, nullptr},
    {"VQCustomerCategoryDiscountDao", {"customer_category_discount"}, nullptr},
    {"VQFlavorProductDao", {"flavor_product"}, nullptr},
    {"VQSystemNotificationDao", {"systemnotification"}, nullptr},
    {"VQCategoryPointRuleDao", {"categorypointrule"}, nullptr},
    {"VQCustomerCategoryPointRuleDao", {"customercategorypointrule"}, nullptr},
    {"VQCustomerCategoryFestivalPointRuleDao", {"customercategoryfestivalpointrule"}, nullptr},
    {"VQCustomerCategoryDao", {"customercategory"}, nullptr},
    {"VQCustomerPointExchangeAmountDao", {"customerpointexchangeamount"}, nullptr},
    {"VQInComeExpensesTypeDao", {"in_come_expenses_type"}, nullptr},
    {"VQPrintingTemplateDao", {"printing_template"}, nullptr},
    {"VQPromotionRuleCustomerCategoryDao", {"promotion_rule_customer_category"}, nullptr},
    {"VQUserLabelPrinterDao", {"user_label_printer"}, nullptr},
    {"VQProductAttributeForClothingDao", {"productattributeforclothing"}, nullptr},
    {"VQNutrientDao", {"nutrient"}, nullptr},
    {"VQProductNutrientDao", {"product_nutrient"}, nullptr},
    {"VQProductBrandDao", {"product_brand"}, nullptr},
    {"VQPurchasingLabelOptionDao", {"VQPurchasingLabelOption"}, nullptr},
};
// 64 steps
const LocalDataWipeStep kLogoffSteps[] = {
    {"VQProductOrderRequestDao", {"product_order_request"}, nullptr},
    {"VQProductOrderItemDao", {"netOrder_item"}, nullptr},
    {"VQNetOrderItemAttributesDao", {"netorder_item_attibute"}, nullptr},
    {"VQProductOrderDao", {"product_order"}, nullptr},
    {"VQNReservationDepositDao", {"VQNReservationDeposit"}, nullptr},
    {"VQNReservationDepositProductDao", {"VQNReservationDepositProduct"}, nullptr},
    {"VQNReservationDepositProductAttributeDao", {"VQNReservationDepositProductAttribute"}, nullptr},
    {"VQNReservationOrderStatusDao", {"VQNReservationOrderStatus"}, nullptr},
    {"VQOfflineUnPackCaseProductDao", {"VQOfflineUnPackCaseProduct"}, nullptr},
    {"VQOfflineRequestUnpackApiFailObjectDao", {"VQOfflineRequestUnpackApiFailObject"}, nullptr},
    {"VQNExtraChargeExcludeProductCategoryDao", {"VQNExtraChargeExcludeProductCategory"}, nullptr},
    {"VQNExtraChargeExcludeProductLabelDao", {"VQNExtraChargeExcludeProductLabel"}, nullptr},
    {"VQThirdProductOrderDao", {"third_product_order"}, nullptr},
    {"VQProductThirdOrderRequestDao", {"product_third_order_request"}, nullptr},
    {"VQHangOrderDao", {"hang_item", "hang_order"}, nullptr},
    {"VQPlaceOrderDao", {"place_order"}, nullptr},
    {"VQOrderDao", {"order", "item"}, nullptr},
    {"VQOrderExtDao", {"OrderExt"}, nullptr},
    {"VQBookingDao", {"booking", "booking_item"}, nullptr},
    {"VQStockFlowModifyDao", {"stock_flow_modify"}, nullptr},
    {"VQDiscardReasonDao", {"discard_reason"}, nullptr},
    {"VQDiscardInventoryDao", {"discard_inventory"}, nullptr},
    {"VQSyncDao", {"sync"}, nullptr},
    {"VQOptionDao", {"option"}, VQOptionDao::removeAllOptionWithDB},
    {"VQJDPOSRecordDao", {"jd_pos_record"}, nullptr},
    {"VQJDPosAmountRecordDao", {"jd_pos_amount_record"}, nullptr},
    {"VQBuyPassProductRecordDao", {"buy_pass_product_record"}, nullptr},
    {"VQExpensePassProductRecordDao", {"expense_pass_product_record"}, nullptr},
    {"VQAuditStockRecordDao", {"audit_stock_record"}, nullptr},
    {"VQMemberRechargeStatisticsDao", {"member_recharge_statistics"}, nullptr},
    {"VQLocalDeviceDao", {"local_device"}, nullptr},
    {"VQLocalSyncEntityKeyRecordDao", {"localsyncentitykeyrecord"}, nullptr},
    {"VQNSupplierDao", {"supplier"}, nullptr},
    {"VQNRevolvingAmountDao", {"revolving_amount"}, nullptr},
    {"VQUserDao", {"user"}, nullptr},
    {"VQUseClientDao", {"user_client"}, nullptr},
    {"VQShoppingCardRechargeRecordDao", {"shopping_card_recharge_record"}, nullptr},
    {"VQMemberCategoryDao", {"member_category"}, nullptr},
    {"VQCountDao", {"count_stock"}, nullptr},
    {"VQNTradeVersionControl", {}, localdatawipe_detail::clearVersion},
    {"VQAuditModifyStockDao", {"audit_modify_stock"}, nullptr},
    {"VQNotifyStampDao", {"notify_stamp"}, nullptr},
    {"VQNotifyMessageDao", {"notify_message_new"}, nullptr},
    {"VQNHandoverLocalHistoryDao", {"VQNHandoverLocalHistory"}, nullptr},
    {"VQNHandoverCellDataDao", {"VQNHandoverCellData"}, nullptr},
    {"VQNHandoverDetailModelDao", {"VQNHandoverDetailModel"}, nullptr},
    {"VQRefundPassProductRecordDao", {"VQRefundPassProductRecord"}, nullptr},
    {"VQNClientReminderDao", {"VQNClientReminder"}, nullptr},
    {"VQRechargeDataDao", {"VQRechargeData"}, nullptr},
    {"VQBuyPrepaidCardRecordDao", {"VQBuyPrepaidCardRecord"}, nullptr},
    {"VQPayMethodSortingDao", {"VQPayMethodSorting"}, nullptr},
    {"VQOrderPointsLogDao", {"VQOrderPointsLog"}, nullptr},
    {"VQGuiderCommissionDao", {"VQGuiderCommission"}, VQGuiderCommissionDao::deleteAllWithDB},
    {"VQSchemeCommissionDao", {"VQSchemeCommission"}, VQSchemeCommissionDao::deleteAllWithDB},
    {"VQCommissionForManualDao", {"VQCommissionForManual"}, VQCommissionForManualDao::deleteAllWithDB},
    {"VQModifyStockDao", {"VQModifyStock"}, nullptr},
    {"VQThirdPayRequestDataDao", {"VQThirdPayRequestData"}, nullptr},
    {"VQThirdPayRequestDao", {"VQThirdPayRequest"}, nullptr},
    {"VQThirdUseCouponRequestDao", {"VQThirdUseCouponRequest"}, nullptr},
    {"VQThirdPayCardPaymentRequestDao", {"VQThirdPayCardPaymentRequest"}, nullptr},
    {"VQThirdCardCouponDetalRequestDao", {"VQThirdCardCouponDetalRequest"}, nullptr},
    {"VQThirdCardDataDetailDao", {"VQThirdCardDataDetail"}, nullptr},
    {"VQThirdBlueCardRechargeRequestDao", {"VQThirdBlueCardRechargeRequest"}, nullptr},
    {"VQThirdDriveUniKeyDao", {"driveUniKey"}, nullptr},
};

} // namespace localdatawipe_detail

namespace localdatawipe {

std::span<const LocalDataWipeStep> downloadedDataSteps()
{
    return localdatawipe_detail::kDownloadedDataSteps;
}

std::span<const LocalDataWipeStep> logoffSteps()
{
    return localdatawipe_detail::kLogoffSteps;
}

void runStep(const LocalDataWipeStep& step, DBConnection& db)
{
    // A table not created yet fails its step: expected, and harmless.
    DBConnection::ExpectedFailures expected(db);
    if (step.operation) {
        if (!step.operation(db))
            qCDebug(lcDatabase) << "wipe: step" << step.owner << "did not apply";
        return;
    }
    for (const char* table : step.tables) {
        if (!table)
            continue;
        if (!localdatawipe_detail::isPlainName(table)) {
            qWarning("wipe: skipped a table name that is not plain");
            continue;
        }
        const QString name = QString::fromLatin1(table);
        if (!db.tableExists(name))
            continue;
        if (!db.executeUpdate(QStringLiteral("delete from `%1`").arg(name)))
            qCDebug(lcDatabase) << "wipe: table" << name << "not emptied";
    }
}

QStringList tablesOf(std::span<const LocalDataWipeStep> steps)
{
    QStringList names;
    for (const LocalDataWipeStep& step : steps) {
        for (const char* table : step.tables) {
            if (table)
                names << QString::fromLatin1(table);
        }
    }
    return names;
}

} // namespace localdatawipe
