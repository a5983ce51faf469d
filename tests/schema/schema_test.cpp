#include "core/CoreFixture.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "closing/VQInComeExpensesTypeDao.h"
#include "closing/VQNHandoverCellDataDao.h"
#include "closing/VQNHandoverDetailModelDao.h"
#include "closing/VQNHandoverLocalHistoryDao.h"
#include "devices/VQLocalDeviceDao.h"
#include "members/VQBuyPrepaidCardRecordDao.h"
#include "members/VQCategoryPointRuleDao.h"
#include "members/VQChargeRuleCustomerCategoryDao.h"
#include "members/VQChargeRuleDao.h"
#include "members/VQChargeRuleGiftItemDao.h"
#include "members/VQCustomerCategoryDao.h"
#include "members/VQCustomerCategoryDiscountDao.h"
#include "members/VQCustomerCategoryFestivalPointRuleDao.h"
#include "members/VQCustomerCategoryPointRuleDao.h"
#include "members/VQCustomerManagementDao.h"
#include "members/VQCustomerPointExchangeAmountDao.h"
#include "members/VQCustomerPointExchangeProductDao.h"
#include "members/VQCustomerPointRuleDao.h"
#include "members/VQCustomerTagGroupDao.h"
#include "members/VQMemberRechargeStatisticsDao.h"
#include "members/VQOrderPointsLogDao.h"
#include "members/VQPrepaidcardruleDao.h"
#include "members/VQShoppingCardBasisDao.h"
#include "members/VQShoppingCardProductSelectionRuleDao.h"
#include "members/VQShoppingCardProductSelectionRuleItemDao.h"
#include "orders/VQLogisticsOrderDistributionInfoDao.h"
#include "orders/VQNetOrderItemAttributesDao.h"
#include "orders/VQProductOrderDao.h"
#include "orders/VQProductOrderItemDao.h"
#include "orders/VQProductOrderRequestDao.h"
#include "orders/VQProductThirdOrderRequestDao.h"
#include "orders/VQThirdProductOrderDao.h"
#include "partners/VQThirdBlueCardRechargeRequestDao.h"
#include "partners/VQThirdCardCouponDetalRequestDao.h"
#include "partners/VQThirdCardDataDetailDao.h"
#include "partners/VQThirdDriveUniKeyDao.h"
#include "partners/VQThirdPayCardPaymentRequestDao.h"
#include "partners/VQThirdPayRequestDao.h"
#include "partners/VQThirdPayRequestDataDao.h"
#include "partners/VQThirdUseCouponRequestDao.h"
#include "payment/TyroPayInfoDao.h"
#include "payment/VQCustomPayMethodDao.h"
#include "payment/VQIBoxPayConfigDao.h"
#include "payment/VQJDPOSRecordDao.h"
#include "payment/VQJDPosAmountRecordDao.h"
#include "payment/VQNExtraChargeExcludeProductCategoryDao.h"
#include "payment/VQNExtraChargeExcludeProductLabelDao.h"
#include "payment/VQPayMethodSortingDao.h"
#include "payment/VQPayMethodSwitchDao.h"
#include "payment/VQUserFixedPaymethodDao.h"
#include "payment/VQValidateOnlinePaymentDao.h"
#include "printing/VQPrintingTemplateDao.h"
#include "printing/VQUseClientDao.h"
#include "printing/VQUserLabelPrinterDao.h"
#include "printing/VQUserPrinterDao.h"
#include "push/VQNotifyMessageDao.h"
#include "push/VQNotifyStampDao.h"
#include "push/VQSystemNotificationDao.h"
#include "reservations/VQNReservationDepositDao.h"
#include "reservations/VQNReservationDepositProductAttributeDao.h"
#include "reservations/VQNReservationDepositProductDao.h"
#include "reservations/VQNReservationOrderStatusDao.h"
#include "restaurant/VQHangOrderDao.h"
#include "restaurant/VQNClientReminderDao.h"
#include "restaurant/VQRestaurantAreaDao.h"
#include "restaurant/VQRestaurantTableDao.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace {

enum class Marks { Nothing, OnColumnAdded, WhenNew };

struct TableColumns {
    const char* table;
    QStringList columns; // in table order
};

// One create step: what it must leave behind and what it registers for a
// full download.
struct Step {
    const char* owner;
    bool (*create)(DBConnection& db);
    Marks marks;
    const char* entity;      // the cloud entity it registers, if any
    const char* lastAdded;   // its last added column, for steps that register one
    std::vector<TableColumns> tables;
};

const std::vector<Step> kSteps = {
    {"VQHangOrderDao", &VQHangOrderDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"hang_order", {"uid", "datetime", "discount", "cashier_uid", "member_json", "area_uid", "area_name", "table_list", "mark_no", "tablet_no", "peoples", "net_amount", "guiderUid", "reminderCount", "remarks", "paymentInfo", "payFlag", "showName", "appointmentTicketUId"}},
      {"hang_item", {"uid", "quantity", "net_amount", "net_profit", "discount", "member_discount", "order_uid", "product_uid", "product_name", "product_buying_price", "product_selling_price", "product_member_price", "product_is_member_discount", "promotion_uid", "remark", "existing_remark", "guiderUids", "combo_group_uid", "serving_flag", "discount_types", "customerPassProductCost", "promotionuid", "group_batch_uid", "package", "is_no_code_product"}}}},
    {"VQRestaurantAreaDao", &VQRestaurantAreaDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"restaurant_area", {"uid", "user_id", "name"}}}},
    {"VQRestaurantTableDao", &VQRestaurantTableDao::createTableWithDB, Marks::OnColumnAdded, "SyncRestaurantTable", "tableOrder",
     {{"restaurant_table", {"uid", "restaurant_area_uid", "number", "name", "enabled", "tableOrder"}}}},
    {"VQNClientReminderDao", &VQNClientReminderDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQNClientReminder", {"_ID", "_markNO", "_reminderNumber"}}}},
    {"VQCustomerPointRuleDao", &VQCustomerPointRuleDao::createTableWithDB, Marks::OnColumnAdded, "SyncCustomerPointRule", "resetPoint",
     {{"customer_point_rule", {"uid", "enablePointReward", "pointRewardType", "amountExchangePoint", "enablePointExchange", "pointExchangeType", "pointExchangeAmount", "pointExchangeOneProduct", "amountToExchange", "pointRewardRequiredAmount", "barcodeProductPoint", "resetPoint"}}}},
    {"VQCustomerPointExchangeProductDao", &VQCustomerPointExchangeProductDao::createTableWithDB, Marks::OnColumnAdded, "SyncCustomerPointExchangeProduct", "pointExchangeOneProduct",
     {{"customer_point_exchange_product", {"rid", "productUid", "pointExchangeOneProduct"}}}},
    {"VQCategoryPointRuleDao", &VQCategoryPointRuleDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"categorypointrule", {"id", "userId", "categoryUid", "ruleType", "fixedPoint", "sellPricePercent"}}}},
    {"VQCustomerCategoryFestivalPointRuleDao", &VQCustomerCategoryFestivalPointRuleDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"customercategoryfestivalpointrule", {"id", "userId", "uid", "categoryUid", "multiple", "beginDate", "endDate"}}}},
    {"VQCustomerCategoryPointRuleDao", &VQCustomerCategoryPointRuleDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"customercategorypointrule", {"id", "userId", "uid", "categoryUid", "nomalMultiple", "birthdayMultiple"}}}},
    {"VQCustomerCategoryDao", &VQCustomerCategoryDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"customercategory", {"id", "userId", "uid", "name", "discount", "enable", "isPoint", "defaultImagePath", "payUpgrade", "purchaseAmount"}}}},
    {"VQCustomerPointExchangeAmountDao", &VQCustomerPointExchangeAmountDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"customerpointexchangeamount", {"id", "userId", "uid", "pointExchangeAmount", "amountToExchange"}}}},
    {"VQChargeRuleDao", &VQChargeRuleDao::createTableWithDB, Marks::OnColumnAdded, "SyncChargeRule", "showInEShop",
     {{"charge_rule", {"uid", "customerCategoryUid", "requireAmount", "chargeType", "chargeShoppingCardRuleUid", "giftAmount", "giftType", "giftShoppingCardRuleUid", "expiredDate", "enable", "giftPoint", "giftCouponUid", "rewardType", "rewardTimes", "rewardCycle", "showInRShop", "showInEShop"}}}},
    {"VQChargeRuleCustomerCategoryDao", &VQChargeRuleCustomerCategoryDao::createTableWithDB, Marks::WhenNew, "SyncChargeRuleCustomerCategory", nullptr,
     {{"charge_rule_customer_category", {"rid", "ruleUserId", "ruleUid", "customerCategoryUid"}}}},
    {"VQChargeRuleGiftItemDao", &VQChargeRuleGiftItemDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"charge_rule_gift_item", {"rid", "userId", "chargeRuleUid", "giftAmount", "giftPoint", "giftCouponUid", "giftType", "giftShoppingCardRuleUid", "rewardType", "rewardCycle", "rewardTimes"}}}},
    {"VQMemberRechargeStatisticsDao", &VQMemberRechargeStatisticsDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"member_recharge_statistics", {"rid", "cashierUid", "rechargePayment", "rechargeAmount"}}}},
    {"VQShoppingCardBasisDao", &VQShoppingCardBasisDao::createTableWithDB, Marks::OnColumnAdded, "SyncShoppingCardBasis", "shoppingCardRuleUserId",
     {{"shopping_card_basis", {"uid", "shoppingCardRuleUid", "categoryUid", "shoppingCardRuleUserId"}}}},
    {"VQShoppingCardProductSelectionRuleDao", &VQShoppingCardProductSelectionRuleDao::createTableWithDB, Marks::WhenNew, "SyncShoppingCardProductSelectionRule", nullptr,
     {{"shopping_card_product_selection_rule", {"id", "uid", "userId", "shoppingCardRuleUid", "isIncludeAll"}}}},
    {"VQShoppingCardProductSelectionRuleItemDao", &VQShoppingCardProductSelectionRuleItemDao::createTableWithDB, Marks::WhenNew, "SyncShoppingCardProductSelectionRuleItem", nullptr,
     {{"shopping_card_product_selection_rule_item", {"id", "uid", "userId", "productSelectionRuleUid", "entityType", "entityKey", "includeType"}}}},
    {"VQPrepaidcardruleDao", &VQPrepaidcardruleDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"prepaidcardrule", {"rid", "userId", "uid", "cardAmount", "depositAmount", "sellPrice", "name", "beginDateTime", "endDateTime", "dateTime", "enable"}}}},
    {"VQBuyPrepaidCardRecordDao", &VQBuyPrepaidCardRecordDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQBuyPrepaidCardRecord", {"_ID", "_amount", "_payMentCode", "_prepaidCardList", "_datetime", "_guiderUid", "_cashierUid", "_customerUid"}}}},
    {"VQCustomerTagGroupDao", &VQCustomerTagGroupDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"customer_tag_group", {"id", "uid", "name", "orderIndex"}}}},
    {"VQCustomerManagementDao", &VQCustomerManagementDao::createTableWithDB, Marks::OnColumnAdded, "SyncCustomerManagement", "customerDayType",
     {{"customermanagement", {"id", "userId", "customerDay", "customerDayPointMultiple", "defaultCategoryUidForClient", "membershipCardImagePath", "promotionCouponUidForFresher", "promotionCouponUidForTicketComment", "rewardPointForFresher", "defaultCategoryUidForFresher", "rewardPointForReferrer", "rewardCouponUidForReferrer", "customerDayType"}}}},
    {"VQCustomerCategoryDiscountDao", &VQCustomerCategoryDiscountDao::createTableWithDB, Marks::WhenNew, "SyncCustomerCategoryDiscount", nullptr,
     {{"customer_category_discount", {"tid", "userId", "uid", "customerCategoryUid", "productCategoryUserId", "productCategoryUid", "discount"}}}},
    {"VQOrderPointsLogDao", &VQOrderPointsLogDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQOrderPointsLog", {"_ID", "_orderUid", "_points"}}}},
    {"VQCustomPayMethodDao", &VQCustomPayMethodDao::createTableWithDB, Marks::OnColumnAdded, "SyncCustomPayMethod", "surcharge",
     {{"custom_pay_method", {"rid", "uid", "code", "name", "enable", "datetime", "useForRecharge", "orderNum", "surcharge"}}}},
    {"VQPayMethodSwitchDao", &VQPayMethodSwitchDao::createTableWithDB, Marks::OnColumnAdded, "SyncPayMethodSwitch", "showName",
     {{"pay_method_switch", {"rid", "payMethod", "payMethodCode", "enable", "showName"}}}},
    {"VQUserFixedPaymethodDao", &VQUserFixedPaymethodDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"userfixedpaymethod", {"id", "uid", "code", "name", "showInClient", "useForRecharge", "surcharge", "orderNum", "enable", "datetime"}}}},
    {"VQNExtraChargeExcludeProductCategoryDao", &VQNExtraChargeExcludeProductCategoryDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQNExtraChargeExcludeProductCategory", {"_ID", "_paymentCode", "_productCategoryUid"}}}},
    {"VQNExtraChargeExcludeProductLabelDao", &VQNExtraChargeExcludeProductLabelDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQNExtraChargeExcludeProductLabel", {"_ID", "_paymentCode", "_productLabelUid"}}}},
    {"VQPayMethodSortingDao", &VQPayMethodSortingDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQPayMethodSorting", {"_ID", "_payMethodCode", "_payMethodOrder", "_hidden"}}}},
    {"VQValidateOnlinePaymentDao", &VQValidateOnlinePaymentDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"validate_online_payment", {"ticketUid", "paymethod", "payDatetime", "payAmount"}}}},
    {"VQIBoxPayConfigDao", &VQIBoxPayConfigDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"box_pay_config", {"rid", "appCode", "tpfUrl", "apiKey", "md5key", "callbackUrl"}}}},
    {"TyroPayInfoDao", &TyroPayInfoDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"tyro_pay_info", {"tid", "tyroPayJson", "payTime", "type"}}}},
    {"VQJDPOSRecordDao", &VQJDPOSRecordDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"jd_pos_record", {"rid", "outOrderNo", "resetOutOrderNo", "cardNo", "transAmount", "voucherNo", "transTime"}}}},
    {"VQJDPosAmountRecordDao", &VQJDPosAmountRecordDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"jd_pos_amount_record", {"rid", "ticketUid", "cardNo", "ticketOriginalAmount", "ticketTransAmount", "posReturnOriginalAmount", "posReturnTransAmount", "needPayTotalAmountTemp", "transTime"}}}},
    {"VQUserPrinterDao", &VQUserPrinterDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"user_printer", {"rid", "uid", "name", "printType", "ipString"}}, {"user_printer_address", {"uid", "ipString"}}}},
    {"VQPrintingTemplateDao", &VQPrintingTemplateDao::createTableWithDB, Marks::OnColumnAdded, "SyncLabelPrintingTemplate", "specTypeValue",
     {{"printing_template", {"id", "uid", "userId", "labelType", "specType", "title", "template", "isDefault", "templateJson", "printSettingJson", "specTypeValue"}}}},
    {"VQUserLabelPrinterDao", &VQUserLabelPrinterDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"user_label_printer", {"id", "uid", "name", "userId"}}}},
    {"VQUseClientDao", &VQUseClientDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"user_client", {"rid", "uid", "useClient"}}}},
    {"VQLocalDeviceDao", &VQLocalDeviceDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"local_device", {"rid", "deviceId", "safeKey", "ip", "port", "deviceType"}}}},
    {"VQSystemNotificationDao", &VQSystemNotificationDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"systemnotification", {"id", "uid", "typeNumber", "title", "content", "datetime"}}}},
    {"VQNotifyStampDao", &VQNotifyStampDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"notify_stamp", {"id", "MessageType", "LastId", "LastTime"}}}},
    {"VQNotifyMessageDao", &VQNotifyMessageDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"notify_message_new", {"rid", "tid", "messageType", "fromUserId", "toUserId", "fetched", "fetchDate", "insertDate", "messageContent", "hasSubTable", "clientType", "isNotify", "deviceUid"}}}},
    {"VQProductOrderDao", &VQProductOrderDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"product_order", {"order_id", "customer_id", "customer_uid", "guider_uid", "sync_uid", "customer_address", "customer_name", "customer_number", "customer_tel", "datetime", "time", "receive_time", "reservation_time", "delivery_time", "order_no", "payment_method", "order_source", "web_order_no", "day_seq", "order_source_key", "order_source_sn", "comment", "delivery_type", "pay_type", "state", "refund_status", "has_invoiced", "kds_state", "pattern_length", "millisecond", "store_id", "discount", "service_fee", "shipping_fee", "tax_fee", "total_amount", "total_profit", "total_quantity", "original_price", "package_fee", "customer_money_after_payment", "point_after_used", "point_to_money", "poi_receive", "used_point", "is_online_payment_completed", "isprint", "order_sn_number", "is_expanding", "invoiceTitle", "updateTime", "latitude", "longitude", "pickupStoreId", "activityFeeShopPart", "activityFeePlatFormPart", "cancelReason", "refundReason", "restaurantAreaName", "restaurantTableName", "guestNumber", "payMethodCode", "eshopvisitoruuid", "pointDeductState", "orderPayinfos", "taxpayerId", "source_type", "business_type", "isDeliveryPrint", "logisticsOrderUid", "logisticsPlatform", "shippingtemplateUid"}}}},
    {"VQThirdProductOrderDao", &VQThirdProductOrderDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"third_product_order", {"order_no", "app_id", "city_code", "timestamp", "nonce_str", "shop_code", "signature", "order_jsons", "order_info", "is_pickUp", "is_delivery", "is_pay_complete"}}}},
    {"VQProductOrderRequestDao", &VQProductOrderRequestDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"product_order_request", {"rid", "next_query_startTime"}}}},
    {"VQProductThirdOrderRequestDao", &VQProductThirdOrderRequestDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"product_third_order_request", {"rid", "max_time"}}}},
    {"VQProductOrderItemDao", &VQProductOrderItemDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"netOrder_item", {"uid", "order_id", "boxNum", "kds_state", "product_orderId", "promotion_rule_uid", "product_uid", "product_name", "product_barcode", "comment", "unit", "eshop_sell_price", "product_quantity", "product_buy_price", "product_sell_price", "customer_discount", "customer_price", "box_price", "manual_discount", "product_total_profit", "product_total_amount", "product_discount", "is_customer_point", "is_customer_discount", "packageNo", "discountTypes", "usedPoint", "pointExchangeRuleUid", "product_eshop_sellprice", "appliedCustomerPassProductUid"}}}},
    {"VQNetOrderItemAttributesDao", &VQNetOrderItemAttributesDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"netorder_item_attibute", {"rid", "uid", "product_attribute_uid", "product_order_item_id", "attribute_name", "attribute_value", "attribute_group"}}}},
    {"VQLogisticsOrderDistributionInfoDao", &VQLogisticsOrderDistributionInfoDao::createTableWithDB, Marks::WhenNew, "LogisticsOrderDistributionInfo", nullptr,
     {{"logistics_order_distribution_info", {"tid", "userId", "content", "updateTime", "deliverName", "logisticsOrderUid", "currentStatus", "deliverTel"}}}},
    {"VQInComeExpensesTypeDao", &VQInComeExpensesTypeDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"in_come_expenses_type", {"userid", "uid", "content", "enable", "datetime"}}}},
    {"VQNHandoverLocalHistoryDao", &VQNHandoverLocalHistoryDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQNHandoverLocalHistory", {"_ID", "_cashierUid", "_cashierLoginDateTime", "_cashierLogoutDateTime", "_totalQuantity", "_orderTypesUid", "_totalInCome", "_inComeUid", "_totalAmount", "_paymentsUid", "_totalCashAmount", "_cashsUid", "_totalRechargeAmount", "_rechargesUid", "_totalPassProductAmount", "_passProductsUid", "_reservationDepositAmount", "_reservationDepositUid", "_prepaidCardAmount", "_prepaidCardUid", "_memberUpGradeAmount", "_memberUpGradeUid", "_sent", "_revolvingAmount"}}}},
    {"VQNHandoverCellDataDao", &VQNHandoverCellDataDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQNHandoverCellData", {"_ID", "_typeUid", "_code", "_name", "_value", "_percent"}}}},
    {"VQNHandoverDetailModelDao", &VQNHandoverDetailModelDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQNHandoverDetailModel", {"_ID", "_uid", "_cashierLoginDateTime", "_cashierLogoutDateTime", "_typeKey", "_type", "_title", "_supreSubtitle", "_subTitle", "_subTitleUnit", "_amount", "_amountUnit", "_orderNum", "_num"}}}},
    {"VQNReservationDepositDao", &VQNReservationDepositDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQNReservationDeposit", {"_ID", "_uid", "_status", "_beReservedorUid", "_beginDateTime", "_endDateTime", "_customerUid", "_customerName", "_customerTel", "_remarks", "_prepayAount", "_payMethod", "_payMethodCode", "_appointAmount", "_appointDiscount", "_ticketUid", "_localOrderNo", "_extData", "_appointmentType", "_areaNumber", "_markNumber", "_serviceObjectName", "_serviceObjectSex", "_serviceObjectTypeName", "_serviceObjectEntityKey", "_initIndex"}}}},
    {"VQNReservationDepositProductDao", &VQNReservationDepositProductDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQNReservationDepositProduct", {"_ID", "_uid", "_appointmentUid", "_productUid", "_quantity", "_productUnitUid", "_remarks", "_appointAmount", "_appointDiscount"}}}},
    {"VQNReservationDepositProductAttributeDao", &VQNReservationDepositProductAttributeDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQNReservationDepositProductAttribute", {"_ID", "_uid", "_appointmentUid", "_appointmentProductUid", "_productUid", "_productAttributeUid", "_attributeGroup", "_attributeName", "_attributeValue", "_packageUid", "_enjoyDiscount", "_discountPrice"}}}},
    {"VQNReservationOrderStatusDao", &VQNReservationOrderStatusDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQNReservationOrderStatus", {"_ID", "_updateComplete", "_toShop", "_isHangOrder", "_reservationUid", "_appointmentTicketUID", "_prepayAount"}}}},
    {"VQThirdPayRequestDataDao", &VQThirdPayRequestDataDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQThirdPayRequestData", {"_ID", "_rsOrderNo", "_requestData"}}}},
    {"VQThirdPayRequestDao", &VQThirdPayRequestDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQThirdPayRequest", {"_ID", "_rsOrderNo"}}}},
    {"VQThirdUseCouponRequestDao", &VQThirdUseCouponRequestDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQThirdUseCouponRequest", {"_ID", "_rsOrderNo"}}}},
    {"VQThirdPayCardPaymentRequestDao", &VQThirdPayCardPaymentRequestDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQThirdPayCardPaymentRequest", {"_ID", "_rsOrderNo"}}}},
    {"VQThirdCardCouponDetalRequestDao", &VQThirdCardCouponDetalRequestDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQThirdCardCouponDetalRequest", {"_ID", "_ticketsn", "_returnOrderid", "_cardType", "_ctno", "_cmoney", "_allbalance"}}}},
    {"VQThirdCardDataDetailDao", &VQThirdCardDataDetailDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQThirdCardDataDetail", {"_ID", "_ctno", "_cardType", "_allbalance"}}}},
    {"VQThirdBlueCardRechargeRequestDao", &VQThirdBlueCardRechargeRequestDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"VQThirdBlueCardRechargeRequest", {"_ID", "_clientorderid", "_refundClientorderid"}}}},
    {"VQThirdDriveUniKeyDao", &VQThirdDriveUniKeyDao::createTableWithDB, Marks::Nothing, nullptr, nullptr,
     {{"driveUniKey", {"rid", "uniKey"}}}},
};

QStringList columnsOf(const QString& table)
{
    QStringList names;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("pragma table_info(`%1`)").arg(table));
        while (rs && rs->next())
            names << rs->stringForColumn(QStringLiteral("name"));
    });
    return names;
}

// Runs one step alone in a transaction, as the launch runs them all, with an
// empty registry; answers what it registered.
std::string runStep(const Step& step, bool& created)
{
    VQDBUpdateManager::resetForTesting();
    EXPECT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) { created = step.create(db); }));
    QStringList marked = VQDBUpdateManager::tableNameAndIsUpdateDict().keys();
    marked.sort();
    VQDBUpdateManager::resetForTesting();
    return marked.join(u',').toStdString();
}

std::string expectedMarks(const Step& step)
{
    return step.entity ? std::string(step.entity) : std::string();
}

class SchemaTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        startDatabase();
    }
};

// A fresh encrypted database: every step creates its tables with all their
// columns and registers its entity; run again (every later launch) it changes
// nothing and registers nothing.
TEST_F(SchemaTest, EveryStepCreatesItsTablesOnceAndRegistersOnlyWhenSomethingIsNew)
{
    const QStringList owners = localschema::owners();
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.owner);
        EXPECT_TRUE(owners.contains(QString::fromLatin1(step.owner))) << "not run at launch";

        bool created = false;
        EXPECT_EQ(runStep(step, created), expectedMarks(step));
        EXPECT_TRUE(created);
        for (const TableColumns& t : step.tables)
            EXPECT_EQ(columnsOf(QString::fromLatin1(t.table)).join(u',').toStdString(), t.columns.join(u',').toStdString()) << t.table;

        EXPECT_EQ(runStep(step, created), "");
        EXPECT_TRUE(created);
        for (const TableColumns& t : step.tables)
            EXPECT_EQ(columnsOf(QString::fromLatin1(t.table)).join(u',').toStdString(), t.columns.join(u',').toStdString()) << t.table;
    }
}

// A table of an older version that lacks its newest column: the step adds the
// column and registers its entity, once; a table that is already there is not
// registered again by a "when new" step.
TEST_F(SchemaTest, AnOlderTableGetsItsNewColumnAndItsEntityOnce)
{
    for (const Step& step : kSteps) {
        if (step.marks == Marks::Nothing)
            continue;
        SCOPED_TRACE(step.owner);
        bool created = false;
        (void)runStep(step, created);
        const TableColumns& main = step.tables.front();
        if (step.marks == Marks::OnColumnAdded) {
            // The table as the version before the newest column made it (this
            // SQLite has no "drop column": copy the other columns over).
            QStringList older = main.columns;
            older.removeAll(QString::fromLatin1(step.lastAdded));
            const QString table = QString::fromLatin1(main.table);
            ASSERT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
                ASSERT_TRUE(db.executeUpdate(QStringLiteral("create table `older` as select `%1` from `%2`")
                                                 .arg(older.join(QStringLiteral("`,`")), table)));
                ASSERT_TRUE(db.executeUpdate(QStringLiteral("drop table `%1`").arg(table)));
                ASSERT_TRUE(db.executeUpdate(QStringLiteral("alter table `older` rename to `%1`").arg(table)));
            }));
            ASSERT_EQ(columnsOf(table).join(u',').toStdString(), older.join(u',').toStdString());
            EXPECT_EQ(runStep(step, created), expectedMarks(step));
            EXPECT_EQ(columnsOf(table).join(u',').toStdString(), main.columns.join(u',').toStdString());
        }
        EXPECT_EQ(runStep(step, created), "");
    }
}

} // namespace
