#include "sync/VQSyncHandler.h"

#include "sync/VQSyncMappingCollection.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace vqsynchandlermappings_detail {

// An entity's fields are written "cloud" (stored in a column of the same name)
// or "cloud=column", separated by blanks.
struct Entity {
    const char* cloud;
    const char* local;
    const char* fields;
};

// Every cloud entity and where it is stored, in registration order. Notes:
// - SyncAppointment names a table that is not created: its downloaded rows are
//   not stored; its pushed changes go to the reservation handling.
// - SyncUser's "id" goes to `_id`, the column the user row reader uses.
// - SyncPrepaidCardRule's "rid" goes to `rid` (the table has no `id`) and
//   SyncPassProductItem's "updateDatetime" to `updatedDatetime`, the columns
//   those tables have; SyncChargeRule's "customerCategoryUids" has no column
//   and is not mapped.
const Entity kEntities[] = {
    {"SyncUserOption", "user_option",
     "id=rid userId amountExchangePoint pointExchangeAmount populateFromStore weeklySalesTarget "
     "ticketPrinterTemplate ticketPrinterTemplate80 selectedTicketPrinterTemplate barcodeProductPoint "
     "stockBelowZero balanceKeepWindow balanceWipeZeroJiao balanceWipeZeroFen balanceRoundingYuan "
     "balanceRoundingJiao balanceRoundingFen ticketReceiptMessage webOrderRewarning customerPayAuth "
     "customerPaidSendSms labelMessage shareCustomer customerRechargeToHeadquarter taxFeeRate "
     "serviceFeeRate kitchenPrinterTemplate kitchenPrinterTemplate80 selectedKitchenPrinterTemplate "
     "chitPrinterTemplate chitPrinterTemplate80 selectedChitPrinterTemplate"},
    {"SyncUserOptionExt", "user_option_ext",
     "id=rid userId preTicketPrinterTemplate preTicketPrinterTemplate80 "
     "selectedPreTicketPrinterTemplate selectedDeliveryPrinterTemplate deliveryPrinterTemplate "
     "deliveryPrinterTemplate80 selectedReservePrinterTemplate reservePrinterTemplate "
     "reservePrinterTemplate80 reservePrinterTemplate110"},
    {"SyncCashier", "cashier",
     "uid name jobNumber=code password enable=enabled authFrontend=auth_frontend "
     "authBackend=auth_backend userId=user_id"},
    {"SyncCashierAuth", "cashier_auth",
     "cashierUid=cashier_uid authUid=auth_uid enable=auth_enable"},
    {"SyncCashierExt", "cashier_ext",
     "id cashierUid lowestDiscount employeeRoleUid lowestDiscountPrice"},
    {"SyncCategory", "type",
     "uid name categoryOrder=order enable=enabled parentUid categoryType"},
    {"SyncCategoryOption", "type_option",
     "categoryUid categoryOrder hideFromEShop discount eShopDisplayName hideFromClient"},
    {"SyncGuider", "guider",
     "uid name enable=enabled jobNumber tel photoPath remarks passProductCommissionPercent "
     "shoppingCardCommissionPercent limitGuideProduct"},
    {"SyncGuiderProductSelectionRuleItem", "guiderproductselectionruleitem",
     "id uid guiderUid entityType entityKey includeType"},
    {"SyncGuiderTag", "guidertag",
     "id uid name orderIndex"},
    {"SyncGuiderTagMapping", "guidertagmapping",
     "id guiderUid guiderTagUid createdDateTime"},
    {"SyncProduct", "product",
     "uid name categoryUid=type_uid supplierUid=supplier_uid barcode=code buyPrice=buying_price "
     "sellPrice=selling_price stock pinyin customerPrice=member_price attribute1=mark_status "
     "attribute2=cook_house_ip1 attribute3=cook_house_ip2 attribute4=cook_house_ip3 isPoint=is_point "
     "isCustomerDiscount=is_member_discount description isCaseProduct=is_case_product enable=enabled "
     "isGift productionDate shelfLife maxStock minStock sellPrice2 attribute5 attribute6 attribute7 "
     "attribute8 attribute9 attribute10 createdDatetime updatedDatetime noStock"},
    {"SyncProductExtBarcodes", "productExtBarcodes",
     "uid userId productUid extBarcode createdDatetime"},
    {"SyncProductOption", "product_option",
     "productUid hideFromEShop productOrder"},
    {"SyncProductAttribute", "product_attribute",
     "uid attributeGroup=attribute_group attributeName=attribute_name attributeValue=attribute_value "
     "packageUid isDefault sortValue"},
    {"SyncProductAttributeMapping", "product_attribute_mapping",
     "uid productAttributeUid=product_attribute_uid productUid=product_uid suggest"},
    {"SyncProductAttributePackage", "product_attribute_package",
     "uid packageName packageType sortValue"},
    {"SyncProductImage", "photo",
     "uid path productUid=product_uid productName barcode isCover"},
    {"SyncCaseProductItem", "case_product",
     "uid caseProductUid=case_product_uid caseItemProductUid=case_item_product_uid "
     "caseItemProductQuantity=case_item_product_quantity caseProductUnitUid caseItemProductUnitUid"},
    {"SyncCaseProductItemForRetail", "caseproductitemforretail",
     "id uid caseProductUid=case_product_uid caseItemProductUid=case_item_product_uid "
     "caseItemProductQuantity=case_item_product_quantity caseProductUnitUid caseItemProductUnitUid"},
    {"SyncProductTagMapping", "producttagmapping",
     "id productUid productTagUid createdDateTime"},
    {"SyncProductTag", "producttag",
     "id uid name groupUid orderIndex"},
    {"SyncProductTagExt", "producttagext",
     "id productTagUid taxPercent"},
    {"SyncProductTagGroup", "producttaggroup",
     "id uid name groupType orderIndex"},
    {"SyncProductAttributeForClothing", "productattributeforclothing",
     "id userId tagPrice originalPlace performStandard STC material productUid"},
    {"SyncPromotionProductSelectionRule", "promotionproductselectionrule",
     "id uid isIncludeAll showBySPU"},
    {"SyncPromotionProductSelectionRuleItem", "promotionproductselectionruleitem",
     "id uid productSelectionRuleUid entityType entityKey includeType"},
    {"SyncPromotionCashBack", "promotion_cash_back",
     "uid promotionRuleUid=rule_uid requireAmount=require_amount backAmount=back_amount "
     "promotionProductSelectionRuleUid stackableQuantity"},
    {"SyncPromotionCombo", "promotion_combos",
     "uid promotionRuleUid=rule_uid productUid=product_uid productQuantity=product_quantity "
     "promotionComboGroupUid=combo_group_uid sortValue promotionOptionPackageUid "
     "additionMoney=addition_money"},
    {"SyncPromotionComboGroup", "promotion_combo_group",
     "uid promotionRuleUid=rule_uid comboName=combo_name comboPrice=combo_price "
     "showInCategory=show_in_category defaultImagePath=default_image_path"},
    {"SyncPromotionCoupon", "promotion_coupon",
     "uid name enable startDate=start_date endDate=end_date avaliableBeginTime=avaliable_begin_time "
     "avaliableEndTime=avaliable_end_time description avaliableQuantity=avaliable_quantity "
     "printingRequireCustomer=printing_require_customer printingRequireAmount=printing_require_amount "
     "codeLength=code_length requiredAmount=required_amount couponTemplate=coupon_template "
     "createdQuantity usedQuantity canUseJustInTime avaliableDays printable salable sellingPrice "
     "usageLimitAmountType usageLimitAmount enableCustomCode makeStartDate makeEndDate"},
    {"SyncPromotionGift", "promotion_gift",
     "uid promotionRuleUid=rule_uid basketProductsAndCount=require_product_set "
     "giftProductsAndCount=gift_product_set basketSelectionAndCount=require_selection_set "
     "giftSelectionAndCount=gift_selection_set basketProductOptionQuantity giftProductOptionQuantity "
     "limitTimes"},
    {"SyncPromotionProductDiscount", "promotion_discount",
     "uid promotionRuleUid=rule_uid productUid=product_uid discount promotionProductSelectionRuleUid"},
    {"SyncPromotionProductRedemption", "promotion_redemption",
     "uid promotionRuleUid=rule_uid requireTotalAmount=require_amount "
     "redemptionPrice=redemption_amount redemptionProductsAndCount=redemption_product_set"},
    {"SyncPromotionProductRedemptionGroup", "promotion_product_redemption_group",
     "uid promotionRuleUid promotionProductSelectionRuleUid requireTotalAmount redemptionPrice"},
    {"SyncPromotionProductRedemptionNew", "promotion_product_redemption_new",
     "id uid promotionRuleUid promotionProductRedemptionGroupUid productUid promotionOptionPackageUid"},
    {"SyncPromotionRule", "promotion_rule",
     "uid type useType shoppingCardRuleUserId shoppingCardRuleUid enable=enabled name "
     "startDatetime=start_date endDatetime=end_date forCustomer "
     "promotionCouponUid=promotion_coupon_uid enjoyCustomerDiscount cronExpression excludeDateTime "
     "forEShop forRShop maxDiscountableQuantity discountHighPriceProductFirst sortValue paymethods"},
    {"SyncPromotionSecondProductHalfPrice", "promotion_half_price",
     "uid promotionRuleUid=rule_uid productUid=product_uid "
     "promotionSecondProductHalfPriceGroupUid=group_uid"},
    {"SyncPromotionGradientDiscount", "promotion_gradient_discount",
     "uid userId promotionRuleUid promotionProductSelectionRuleUid discountType preferentialType "
     "limitSameProduct"},
    {"SyncPromotionGradientDiscountItem", "promotion_gradient_discount_item",
     "uid userId promotiongradientdiscountUid=promotionGradientDiscountUid requireQuantity "
     "deductAmount specialAmount discount"},
    {"SyncIncomeExpensesType", "in_come_expenses_type",
     "userid uid content enable datetime"},
    {"SyncPromotionSecondProductHalfPriceGroup", "promotion_group",
     "uid promotionRuleUid=rule_uid secondProductDiscount=second_product_discount"},
    {"SyncPromotionOptionPackage", "promotion_option_package",
     "uid optionQuantity packageName"},
    {"SyncRestaurantArea", "restaurant_area",
     "uid userId=user_id name"},
    {"SyncRestaurantTable", "restaurant_table",
     "uid restaurantAreaUid=restaurant_area_uid number name enable=enabled tableOrder"},
    {"SyncCustomerPointRule", "customer_point_rule",
     "uid enablePointReward pointRewardType amountExchangePoint enablePointExchange pointExchangeType "
     "pointExchangeAmount pointExchangeOneProduct amountToExchange pointRewardRequiredAmount "
     "barcodeProductPoint resetPoint"},
    {"SyncCategoryPointRule", "categorypointrule",
     "id userId categoryUid ruleType fixedPoint sellPricePercent"},
    {"SyncCustomerCategoryPointRule", "customercategorypointrule",
     "id userId uid categoryUid nomalMultiple birthdayMultiple"},
    {"SyncCustomerCategoryFestivalPointRule", "customercategoryfestivalpointrule",
     "id userId uid categoryUid multiple beginDate endDate"},
    {"SyncCustomerCategory", "customercategory",
     "id userId uid name discount enable isPoint defaultImagePath payUpgrade purchaseAmount"},
    {"SyncCustomerPointExchangeProduct", "customer_point_exchange_product",
     "productUid pointExchangeOneProduct"},
    {"SyncCustomerPointExchangeAmount", "customerpointexchangeamount",
     "id userId uid pointExchangeAmount amountToExchange"},
    {"SyncProductCommonAttribute", "product_common_attribute",
     "productUid canAppointed commissionType commissionValue rewardPointType rewardPoint isTiming "
     "minutesForSalePrice atLeastMinutes enableBatch stockDeductionType pluCode brandUid "
     "stockPosition discardPriceType preparationTime"},
    {"SyncPassProduct", "pass_product",
     "uid description productUid times price enable timeLimitType limitBeginDateTime limitEndDateTime "
     "durationInDays timeLimitable usageLimitType usageLimitTimes passProductType promotionRuleUserId "
     "promotionRuleUid showInRShop showInEShop"},
    {"SyncCombProductItem", "combproductitem",
     "uid userId combProductUid combItemProductUid combItemCostStock"},
    {"SyncPassProductItem", "pass_product_item",
     "uid userId productUid times passProductUid createdDatetime updateDatetime=updatedDatetime"},
    {"SyncCustomerPassProduct", "customer_pass_product",
     "uid chargeUserId customerUid passProductUid availableTimes validStartTime expireDate "
     "passProductType promotionRuleUserId promotionRuleUid"},
    {"SyncPassProductPromotion", "pass_product_promotion",
     "id uid passProductUid productUid enable"},
    {"SyncCustomPayMethod", "custom_pay_method",
     "uid code name enable datetime useForRecharge orderNum surcharge"},
    {"SyncPayMethodSwitch", "pay_method_switch",
     "payMethod payMethodCode enable showName"},
    {"SyncChargeRule", "charge_rule",
     "uid customerCategoryUid requireAmount chargeType chargeShoppingCardRuleUid giftType giftAmount "
     "giftPoint giftCouponUid giftShoppingCardRuleUid rewardType rewardTimes rewardCycle expiredDate "
     "enable showInRShop showInEShop"},
    {"SyncChargeRuleCustomerCategory", "charge_rule_customer_category",
     "id=rid ruleUserId ruleUid customerCategoryUid"},
    {"LogisticsOrderDistributionInfo", "logistics_order_distribution_info",
     "id=tid userId content updateTime deliverName logisticsOrderUid currentStatus deliverTel"},
    {"SyncCustomerCategoryDiscount", "customer_category_discount",
     "id=tid userId uid customerCategoryUid productCategoryUserId productCategoryUid discount"},
    {"SyncFlavorProduct", "flavor_product",
     "id=tid userId productattributeUid productUid productUnitUid productQuantity"},
    {"SyncChargeRuleGiftItem", "charge_rule_gift_item",
     "id=rid userId chargeRuleUid giftAmount giftPoint giftCouponUid giftType rewardType rewardCycle "
     "rewardTimes giftShoppingCardRuleUid"},
    {"SyncShoppingCardBasis", "shopping_card_basis",
     "uid shoppingCardRuleUid categoryUid"},
    {"SyncShoppingCardRule", "shopping_card_rule",
     "uid name durationInDays enable userId allowSell shoppingCardProductSelectionRuleUid"},
    {"SyncShoppingCardProductSelectionRule", "shopping_card_product_selection_rule",
     "id uid userId shoppingCardRuleUid isIncludeAll"},
    {"SyncShoppingCardProductSelectionRuleItem", "shopping_card_product_selection_rule_item",
     "id uid userId productSelectionRuleUid entityType entityKey includeType"},
    {"SyncPrepaidCardRule", "prepaidcardrule",
     "userId uid enable cardAmount depositAmount sellPrice beginDateTime endDateTime dateTime name rid"},
    {"SyncDiscardReason", "discard_reason",
     "uid detail enable"},
    {"SyncUserPrinter", "user_printer",
     "uid name printType"},
    {"SyncCate", "cate_setting",
     "productUid canSelfHelp printerUids labelPrinterUids sellState isWeighing"},
    {"SyncIBoxPayConfig", "box_pay_config",
     "appCode tpfUrl apiKey md5key callbackUrl"},
    {"SyncUserConfig", "user_config",
     "rid configTypeNumber configValue"},
    {"SyncProductUnit", "product_unit",
     "id=rid uid name enable orderIndex"},
    {"SyncProductUnitExchange", "product_unit_exchange",
     "id=rid productUid productUnitUid exchangeQuantity isBase isRequest enable isStockTaking"},
    {"SyncCustomerTag", "customer_tag",
     "uid name orderIndex groupUid"},
    {"SyncCustomerTagGroup", "customer_tag_group",
     "id uid name orderIndex"},
    {"SyncSupplier", "supplier",
     "uid number name linkman gender tel email address remarks enable createdDatetime updatedDatetime"},
    {"SyncUser", "user",
     "id=_id account password email address tel company industry ip vip createdDatetime enable "
     "isOldRev enterpriseId source appId appKey secondIndustry"},
    {"SyncPrinterImage", "printer_image",
     "id uid imageName imagePath datetime"},
    {"SyncCustomerManagement", "customermanagement",
     "id userId membershipCardImagePath promotionCouponUidForFresher "
     "promotionCouponUidForTicketComment rewardPointForFresher defaultCategoryUidForFresher "
     "rewardPointForReferrer rewardCouponUidForReferrer customerDayType customerDay "
     "customerDayPointMultiple defaultCategoryUidForClient"},
    {"SyncProductCustomerPrice", "product_customer_price",
     "id uid productUid categoryUid price customerUid salable minQuantity baseQuantity"},
    {"SyncUserFixedPayMethod", "userfixedpaymethod",
     "id uid code name showInClient useForRecharge surcharge orderNum enable datetime"},
    {"SyncSystemNotification", "systemnotification",
     "id uid typeNumber title content dateTime"},
    {"SyncAppointment", "reservationdeposit",
     "uid guiderUid beginDateTime endDateTime customerUid customerName customerTel remarks "
     "prepayAount payMethod payMethodCode appointAmount appointDiscount ticketUid localOrderNo "
     "extData appointmentType areaNumber markNumber serviceObjectName serviceObjectTypeName "
     "serviceObjectEntityKey"},
    {"SyncLabelPrintingTemplate", "printing_template",
     "id userId uid labelType specType title template isDefault templateJson printSettingJson "
     "specTypeValue"},
    {"SyncUserLabelPrinter", "user_label_printer",
     "id userId uid name"},
    {"SyncNutrient", "nutrient",
     "userId uid name unitName standardQuantity"},
    {"SyncProductNutrient", "product_nutrient",
     "uid userId productUid nutrientUid quantity"},
    {"SyncUserTicketTag", "user_ticket_tag",
     "uid name enable datetime groupUid"},
    {"SyncUserTicketTagGroup", "user_ticket_tag_group",
     "uid name groupType isRequired orderIndex"},
    {"SyncPromotionRuleCustomerCategory", "promotion_rule_customer_category",
     "uid id ruleUserId ruleUid customerUserId customerCategoryUid"},
    {"SyncProductBrand", "product_brand",
     "id uid userId name createdDateTime"},
};

} // namespace vqsynchandlermappings_detail

void VQSyncHandler::initDBMapping()
{
    for (const auto& entity : vqsynchandlermappings_detail::kEntities) {
        auto fieldMap = std::make_shared<QHash<QString, QString>>();
        const QStringList fields = QString::fromLatin1(entity.fields).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& field : fields) {
            const qsizetype rename = field.indexOf(QLatin1Char('='));
            if (rename < 0)
                fieldMap->insert(field, field);
            else
                fieldMap->insert(field.left(rename), field.mid(rename + 1));
        }
        VQSyncMappingCollection::setLocalTableName(QString::fromLatin1(entity.local), QString::fromLatin1(entity.cloud),
                                                   fieldMap);
    }
}

void VQSyncHandler::initOldDBMapping()
{
    const QString product = QStringLiteral("VQProductDao");
    const QString productOption = QStringLiteral("VQProductOptionDao");
    const QString type = QStringLiteral("VQTypeDao");
    const QString typeOption = QStringLiteral("VQTypeOptionDao");
    const QString cashier = QStringLiteral("VQCashierDao");
    const QString guider = QStringLiteral("VQGuiderDao");
    const QString promotionRule = QStringLiteral("VQPromotionRuleDao");
    const QString restaurantArea = QStringLiteral("VQRestaurantAreaDao");
    const QString attribute = QStringLiteral("VQProductAttributeDao");
    const QString caseProduct = QStringLiteral("VQCaseProductDao");
    syncDaosByType_ = {
        {10, product}, {11, product}, {16, productOption}, {20, type}, {21, type}, {40, cashier}, {41, cashier},
        {50, guider}, {51, guider}, {60, promotionRule}, {61, promotionRule}, {101, typeOption},
        {111, restaurantArea}, {112, restaurantArea}, {121, attribute}, {122, attribute}, {131, caseProduct},
        {132, caseProduct},
    };
    const QString redemption = QStringLiteral("VQPromotionRedemptionDao");
    const QString coupon = QStringLiteral("VQPromotionCouponDao");
    syncDaosByMember_ = {
        {QStringLiteral("sdkCashiers"), cashier},
        {QStringLiteral("sdkCashierAuths"), QStringLiteral("VQCashierAuthDao")},
        {QStringLiteral("sdkCategories"), type},
        {QStringLiteral("sdkCategoryOptions"), typeOption},
        {QStringLiteral("sdkProducts"), product},
        {QStringLiteral("SyncProductExtBarcodes"), QStringLiteral("VQProductExtBarcodesDao")},
        {QStringLiteral("sdkProductOptions"), productOption},
        {QStringLiteral("sdkProductImages"), QStringLiteral("VQPhotoDao")},
        {QStringLiteral("sdkPromotionRules"), promotionRule},
        {QStringLiteral("sdkPrepaidCardRules"), QStringLiteral("VQPrepaidcardruleDao")},
        {QStringLiteral("sdkPromotionGifts"), QStringLiteral("VQPromotionGiftDao")},
        {QStringLiteral("sdkPromotionProductDiscounts"), QStringLiteral("VQPromotionDiscountDao")},
        {QStringLiteral("sdkPromotionProductRedemptions"), redemption},
        {QStringLiteral("sdkPromotionProductRedemption"), redemption},
        {QStringLiteral("sdkPromotionSecondProductHalfPriceGroups"), QStringLiteral("VQPromotionGroupDao")},
        {QStringLiteral("sdkPromotionSecondProductHalfPrices"), QStringLiteral("VQPromotionSecondDiscountsDao")},
        {QStringLiteral("sdkPromotionCombos"), QStringLiteral("VQPromotionCombosDao")},
        {QStringLiteral("sdkPromotionComboGroups"), QStringLiteral("VQPromotionComboGroupDao")},
        {QStringLiteral("sdkPromotionCashBacks"), QStringLiteral("VQPromotionCashBackDao")},
        {QStringLiteral("sdkGuiders"), guider},
        {QStringLiteral("sdkUserOption"), QStringLiteral("VQUserOption")},
        {QStringLiteral("sdkCustomerCategories"), QStringLiteral("VQMemberCategoryDao")},
        {QStringLiteral("sdkRestaurantAreas"), restaurantArea},
        {QStringLiteral("sdkRestaurantTables"), QStringLiteral("VQRestaurantTableDao")},
        {QStringLiteral("sdkPromotionCoupons"), coupon},
        {QStringLiteral("sdkPromotionCoupon"), coupon},
        {QStringLiteral("sdkProductAttributes"), attribute},
        {QStringLiteral("sdkCaseProductItems"), caseProduct},
    };
}
