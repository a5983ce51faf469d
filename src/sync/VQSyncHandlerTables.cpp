#include "account/VQCashierDao.h"
#include "account/VQNCashierExtDao.h"
#include "account/VQUserDao.h"
#include "account/rights/VQCashierAuthDao.h"
#include "catalog/VQCaseProductDao.h"
#include "catalog/VQCaseProductItemForRetailDao.h"
#include "catalog/VQCateSettingDao.h"
#include "catalog/VQCombProductItemDao.h"
#include "catalog/VQFlavorProductDao.h"
#include "catalog/VQNutrientDao.h"
#include "catalog/VQPhotoDao.h"
#include "catalog/VQProductAttributeDao.h"
#include "catalog/VQProductAttributeForClothingDao.h"
#include "catalog/VQProductAttributeMappingDao.h"
#include "catalog/VQProductAttributePackageDao.h"
#include "catalog/VQProductBrandDao.h"
#include "catalog/VQProductCommomAttributeDao.h"
#include "catalog/VQProductCustomerPriceDao.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductExtBarcodesDao.h"
#include "catalog/VQProductNutrientDao.h"
#include "catalog/VQProductOptionDao.h"
#include "catalog/VQProductTagDao.h"
#include "catalog/VQProductTagExtDao.h"
#include "catalog/VQProductTagGroupDao.h"
#include "catalog/VQProductTagMappingDao.h"
#include "catalog/VQProductUnitDao.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "catalog/VQTypeDao.h"
#include "catalog/VQTypeOptionDao.h"
#include "closing/VQInComeExpensesTypeDao.h"
#include "closing/VQNHandoverCellDataDao.h"
#include "closing/VQNHandoverDetailModelDao.h"
#include "closing/VQNHandoverLocalHistoryDao.h"
#include "closing/VQNRevolvingAmountDao.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserConfigDao.h"
#include "core/options/VQUserOptionDao.h"
#include "core/options/VQUserOptionExtDao.h"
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
#include "members/VQRechargeDataDao.h"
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
#include "passes/VQPassProductDao.h"
#include "passes/VQPassProductPromotionDao.h"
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
#include "printing/VQNPrinterImageDao.h"
#include "printing/VQPrintingTemplateDao.h"
#include "printing/VQUseClientDao.h"
#include "printing/VQUserLabelPrinterDao.h"
#include "printing/VQUserPrinterDao.h"
#include "promotion/VQPromotionCashBackDao.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "promotion/VQPromotionCombosDao.h"
#include "promotion/VQPromotionCouponDao.h"
#include "promotion/VQPromotionDiscountDao.h"
#include "promotion/VQPromotionGiftDao.h"
#include "promotion/VQPromotionGradientDiscountDao.h"
#include "promotion/VQPromotionGradientDiscountItemDao.h"
#include "promotion/VQPromotionGroupDao.h"
#include "promotion/VQPromotionOptionPackageDao.h"
#include "promotion/VQPromotionProductRedemptionGroupDao.h"
#include "promotion/VQPromotionProductRedemptionNewDao.h"
#include "promotion/VQPromotionProductSelectionRuleDao.h"
#include "promotion/VQPromotionProductSelectionRuleItemDao.h"
#include "promotion/VQPromotionRedemptionDao.h"
#include "promotion/VQPromotionRuleCustomerCategoryDao.h"
#include "promotion/VQPromotionRuleDao.h"
#include "promotion/VQPromotionSecondDiscountsDao.h"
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
#include "sale/order/VQOrderDao.h"
#include "sale/order/VQOrderExtDao.h"
#include "staff/VQGuiderDao.h"
#include "stock/VQAuditModifyStockDao.h"
#include "stock/VQAuditStockRecordDao.h"
#include "stock/VQBookingDao.h"
#include "stock/VQCountDao.h"
#include "stock/VQDiscardInventoryDao.h"
#include "stock/VQDiscardReasonDao.h"
#include "stock/VQModifyStockDao.h"
#include "stock/VQNSupplierDao.h"
#include "stock/VQPlaceOrderDao.h"
#include "stock/VQPurchasingLabelOptionDao.h"
#include "sync/VQLocalSyncEntityKeyRecordDao.h"
#include "sync/VQSyncDao.h"
#include "sync/VQSyncHandler.h"

// The local schema, in the order the tables are created at every launch. The
// order only fixes the order in which the schema-update registry fills: no
// table depends on another. An entry without an operation names a table whose
// owner has not written its creation yet; it is skipped until it is wired.
const std::vector<VQSyncHandler::CreateStep>& VQSyncHandler::createSteps()
{
    static const std::vector<CreateStep> steps = {
        {"VQCashierDao", &VQCashierDao::createTableWithDB},
        {"VQCashierAuthDao", &VQCashierAuthDao::createTableWithDB},
        {"VQNCashierExtDao", &VQNCashierExtDao::createTableWithDB},
        {"VQOptionDao", &VQOptionDao::createTableWithDB},
        {"VQOrderDao", &VQOrderDao::createTableWithDB},
        {"VQHangOrderDao", &VQHangOrderDao::createTableWithDB},
        {"VQPhotoDao", &VQPhotoDao::createTableWithDB},
        {"VQProductDao", &VQProductDao::createTableWithDB},
        {"VQProductExtBarcodesDao", &VQProductExtBarcodesDao::createTableWithDB},
        {"VQProductOptionDao", &VQProductOptionDao::createTableWithDB},
        {"VQProductTagMappingDao", &VQProductTagMappingDao::createTableWithDB},
        {"VQProductTagDao", &VQProductTagDao::createTableWithDB},
        {"VQProductTagGroupDao", &VQProductTagGroupDao::createTableWithDB},
        {"VQProductTagExtDao", &VQProductTagExtDao::createTableWithDB},
        {"VQPromotionProductSelectionRuleDao", &VQPromotionProductSelectionRuleDao::createTableWithDB},
        {"VQPromotionProductSelectionRuleItemDao", &VQPromotionProductSelectionRuleItemDao::createTableWithDB},
        {"VQPromotionDiscountDao", &VQPromotionDiscountDao::createTableWithDB},
        {"VQPromotionGradientDiscountItemDao", &VQPromotionGradientDiscountItemDao::createTableWithDB},
        {"VQPromotionGradientDiscountDao", &VQPromotionGradientDiscountDao::createTableWithDB},
        {"VQPromotionGiftDao", &VQPromotionGiftDao::createTableWithDB},
        {"VQPromotionSecondDiscountsDao", &VQPromotionSecondDiscountsDao::createTableWithDB},
        {"VQPromotionGroupDao", &VQPromotionGroupDao::createTableWithDB},
        {"VQPromotionRedemptionDao", &VQPromotionRedemptionDao::createTableWithDB},
        {"VQPromotionRuleDao", &VQPromotionRuleDao::createTableWithDB},
        {"VQPromotionCombosDao", &VQPromotionCombosDao::createTableWithDB},
        {"VQPromotionComboGroupDao", &VQPromotionComboGroupDao::createTableWithDB},
        {"VQPromotionCouponDao", &VQPromotionCouponDao::createTableWithDB},
        {"VQPromotionCashBackDao", &VQPromotionCashBackDao::createTableWithDB},
        {"VQPromotionOptionPackageDao", &VQPromotionOptionPackageDao::createTableWithDB},
        {"VQPromotionProductRedemptionGroupDao", &VQPromotionProductRedemptionGroupDao::createTableWithDB},
        {"VQPromotionProductRedemptionNewDao", &VQPromotionProductRedemptionNewDao::createTableWithDB},
        {"VQSyncDao", &VQSyncDao::createTableWithDB},
        {"VQTypeDao", &VQTypeDao::createTableWithDB},
        {"VQTypeOptionDao", &VQTypeOptionDao::createTableWithDB},
        {"VQOrderNoticeDao", nullptr}, // not wired yet
        {"VQCountDao", &VQCountDao::createTableWithDB},
        {"VQPlaceOrderDao", &VQPlaceOrderDao::createTableWithDB},
        {"VQGuiderDao", &VQGuiderDao::createTableWithDB},
        {"VQGuiderProductSelectionRuleItemDao", nullptr}, // not wired yet
        {"VQGuiderTagDao", nullptr}, // not wired yet
        {"VQGuiderTagMappingDao", nullptr}, // not wired yet
        {"VQMemberCategoryDao", nullptr}, // not wired yet
        {"VQRestaurantAreaDao", &VQRestaurantAreaDao::createTableWithDB},
        {"VQRestaurantTableDao", &VQRestaurantTableDao::createTableWithDB},
        {"VQProductAttributeDao", &VQProductAttributeDao::createTableWithDB},
        {"VQProductAttributeMappingDao", &VQProductAttributeMappingDao::createTableWithDB},
        {"VQProductAttributePackageDao", &VQProductAttributePackageDao::createTableWithDB},
        {"VQCaseProductDao", &VQCaseProductDao::createTableWithDB},
        {"VQCaseProductItemForRetailDao", &VQCaseProductItemForRetailDao::createTableWithDB},
        {"VQUserOptionDao", &VQUserOptionDao::createTableWithDB},
        {"VQUserOptionExtDao", &VQUserOptionExtDao::createTableWithDB},
        {"VQCustomerPointRuleDao", &VQCustomerPointRuleDao::createTableWithDB},
        {"VQCustomerPointExchangeProductDao", &VQCustomerPointExchangeProductDao::createTableWithDB},
        {"VQPassProductDao", &VQPassProductDao::createTableWithDB},
        {"VQPassProductItemDao", nullptr}, // not wired yet
        {"VQCustomerPassProductDao", nullptr}, // not wired yet
        {"VQBuyPassProductRecordDao", nullptr}, // not wired yet
        {"VQExpensePassProductRecordDao", nullptr}, // not wired yet
        {"VQPassProductPromotionDao", &VQPassProductPromotionDao::createTableWithDB},
        {"VQCustomPayMethodDao", &VQCustomPayMethodDao::createTableWithDB},
        {"VQPayMethodSwitchDao", &VQPayMethodSwitchDao::createTableWithDB},
        {"VQCombProductItemDao", &VQCombProductItemDao::createTableWithDB},
        {"VQValidateOnlinePaymentDao", &VQValidateOnlinePaymentDao::createTableWithDB},
        {"VQChargeRuleDao", &VQChargeRuleDao::createTableWithDB},
        {"VQShoppingCardBasisDao", &VQShoppingCardBasisDao::createTableWithDB},
        {"VQShoppingCardRuleDao", nullptr}, // not wired yet
        {"VQDiscardReasonDao", &VQDiscardReasonDao::createTableWithDB},
        {"VQDiscardInventoryDao", &VQDiscardInventoryDao::createTableWithDB},
        {"VQUserPrinterDao", &VQUserPrinterDao::createTableWithDB},
        {"VQCateSettingDao", &VQCateSettingDao::createTableWithDB},
        {"VQProductCommomAttributeDao", &VQProductCommomAttributeDao::createTableWithDB},
        {"VQAuditStockRecordDao", &VQAuditStockRecordDao::createTableWithDB},
        {"VQIBoxPayConfigDao", &VQIBoxPayConfigDao::createTableWithDB},
        {"VQUseClientDao", &VQUseClientDao::createTableWithDB},
        {"VQMemberRechargeStatisticsDao", &VQMemberRechargeStatisticsDao::createTableWithDB},
        {"VQUserConfigDao", &VQUserConfigDao::createTableWithDB},
        {"VQProductUnitDao", &VQProductUnitDao::createTableWithDB},
        {"VQProductUnitExchangeDao", &VQProductUnitExchangeDao::createTableWithDB},
        {"VQBookingDao", &VQBookingDao::createTableWithDB},
        {"VQStockFlowModifyDao", nullptr}, // not wired yet
        {"VQCustomerTagDao", nullptr}, // not wired yet
        {"VQCustomerTagGroupDao", &VQCustomerTagGroupDao::createTableWithDB},
        {"VQNSupplierDao", &VQNSupplierDao::createTableWithDB},
        {"VQUserDao", &VQUserDao::createTableWithDB},
        {"VQNRevolvingAmountDao", &VQNRevolvingAmountDao::createTableWithDB},
        {"VQNPrinterImageDao", &VQNPrinterImageDao::createTableWithDB},
        {"VQCustomerManagementDao", &VQCustomerManagementDao::createTableWithDB},
        {"VQOrderExtDao", &VQOrderExtDao::createTableWithDB},
        {"VQProductCustomerPriceDao", &VQProductCustomerPriceDao::createTableWithDB},
        {"VQUserFixedPaymethodDao", &VQUserFixedPaymethodDao::createTableWithDB},
        {"VQProductOrderDao", &VQProductOrderDao::createTableWithDB},
        {"VQThirdProductOrderDao", &VQThirdProductOrderDao::createTableWithDB},
        {"VQProductOrderRequestDao", &VQProductOrderRequestDao::createTableWithDB},
        {"VQProductThirdOrderRequestDao", &VQProductThirdOrderRequestDao::createTableWithDB},
        {"VQProductOrderItemDao", &VQProductOrderItemDao::createTableWithDB},
        {"VQNetOrderItemAttributesDao", &VQNetOrderItemAttributesDao::createTableWithDB},
        {"VQSystemNotificationDao", &VQSystemNotificationDao::createTableWithDB},
        {"VQLocalSyncEntityKeyRecordDao", &VQLocalSyncEntityKeyRecordDao::createTableWithDB},
        {"VQCategoryPointRuleDao", &VQCategoryPointRuleDao::createTableWithDB},
        {"VQCustomerCategoryFestivalPointRuleDao", &VQCustomerCategoryFestivalPointRuleDao::createTableWithDB},
        {"VQCustomerCategoryPointRuleDao", &VQCustomerCategoryPointRuleDao::createTableWithDB},
        {"VQCustomerCategoryDao", &VQCustomerCategoryDao::createTableWithDB},
        {"VQCustomerPointExchangeAmountDao", &VQCustomerPointExchangeAmountDao::createTableWithDB},
        {"VQLocalDeviceDao", &VQLocalDeviceDao::createTableWithDB},
        {"VQInComeExpensesTypeDao", &VQInComeExpensesTypeDao::createTableWithDB},
        {"VQAuditModifyStockDao", &VQAuditModifyStockDao::createTableWithDB},
        {"VQPrepaidcardruleDao", &VQPrepaidcardruleDao::createTableWithDB},
        {"VQPrintingTemplateDao", &VQPrintingTemplateDao::createTableWithDB},
        {"VQPromotionRuleCustomerCategoryDao", &VQPromotionRuleCustomerCategoryDao::createTableWithDB},
        {"VQUserLabelPrinterDao", &VQUserLabelPrinterDao::createTableWithDB},
        {"VQChargeRuleGiftItemDao", &VQChargeRuleGiftItemDao::createTableWithDB},
        {"VQChargeRuleCustomerCategoryDao", &VQChargeRuleCustomerCategoryDao::createTableWithDB},
        {"VQLogisticsOrderDistributionInfoDao", &VQLogisticsOrderDistributionInfoDao::createTableWithDB},
        {"TyroPayInfoDao", &TyroPayInfoDao::createTableWithDB},
        {"VQCustomerCategoryDiscountDao", &VQCustomerCategoryDiscountDao::createTableWithDB},
        {"VQFlavorProductDao", &VQFlavorProductDao::createTableWithDB},
        {"VQNutrientDao", &VQNutrientDao::createTableWithDB},
        {"VQProductNutrientDao", &VQProductNutrientDao::createTableWithDB},
        {"VQProductAttributeForClothingDao", &VQProductAttributeForClothingDao::createTableWithDB},
        {"VQUserTicketTagDao", nullptr}, // not wired yet
        {"VQUserTicketTagGroupDao", nullptr}, // not wired yet
        {"VQJDPOSRecordDao", &VQJDPOSRecordDao::createTableWithDB},
        {"VQJDPosAmountRecordDao", &VQJDPosAmountRecordDao::createTableWithDB},
        {"VQNotifyStampDao", &VQNotifyStampDao::createTableWithDB},
        {"VQNotifyMessageDao", &VQNotifyMessageDao::createTableWithDB},
        {"VQShoppingCardProductSelectionRuleDao", &VQShoppingCardProductSelectionRuleDao::createTableWithDB},
        {"VQShoppingCardProductSelectionRuleItemDao", &VQShoppingCardProductSelectionRuleItemDao::createTableWithDB},
        {"VQProductBrandDao", &VQProductBrandDao::createTableWithDB},
        {"VQNHandoverLocalHistoryDao", &VQNHandoverLocalHistoryDao::createTableWithDB},
        {"VQNHandoverCellDataDao", &VQNHandoverCellDataDao::createTableWithDB},
        {"VQNHandoverDetailModelDao", &VQNHandoverDetailModelDao::createTableWithDB},
        {"VQModifyStockDao", &VQModifyStockDao::createTableWithDB},
        {"VQRechargeDataDao", &VQRechargeDataDao::createTableWithDB},
        {"VQOrderPointsLogDao", &VQOrderPointsLogDao::createTableWithDB},
        {"VQNClientReminderDao", &VQNClientReminderDao::createTableWithDB},
        {"VQNExtraChargeExcludeProductCategoryDao", &VQNExtraChargeExcludeProductCategoryDao::createTableWithDB},
        {"VQNExtraChargeExcludeProductLabelDao", &VQNExtraChargeExcludeProductLabelDao::createTableWithDB},
        {"VQPurchasingLabelOptionDao", &VQPurchasingLabelOptionDao::createTableWithDB},
        {"VQOfflineRequestUnpackApiFailObjectDao", nullptr}, // not wired yet
        {"VQOfflineUnPackCaseProductDao", nullptr}, // not wired yet
        {"VQGuiderCommissionDao", nullptr}, // not wired yet
        {"VQSchemeCommissionDao", nullptr}, // not wired yet
        {"VQCommissionForManualDao", nullptr}, // not wired yet
        {"VQNReservationDepositDao", &VQNReservationDepositDao::createTableWithDB},
        {"VQNReservationDepositProductDao", &VQNReservationDepositProductDao::createTableWithDB},
        {"VQNReservationDepositProductAttributeDao", &VQNReservationDepositProductAttributeDao::createTableWithDB},
        {"VQNReservationOrderStatusDao", &VQNReservationOrderStatusDao::createTableWithDB},
        {"VQRefundPassProductRecordDao", nullptr}, // not wired yet
        {"VQBuyPrepaidCardRecordDao", &VQBuyPrepaidCardRecordDao::createTableWithDB},
        {"VQPayMethodSortingDao", &VQPayMethodSortingDao::createTableWithDB},
        {"VQThirdPayRequestDataDao", &VQThirdPayRequestDataDao::createTableWithDB},
        {"VQThirdPayRequestDao", &VQThirdPayRequestDao::createTableWithDB},
        {"VQThirdUseCouponRequestDao", &VQThirdUseCouponRequestDao::createTableWithDB},
        {"VQThirdPayCardPaymentRequestDao", &VQThirdPayCardPaymentRequestDao::createTableWithDB},
        {"VQThirdCardCouponDetalRequestDao", &VQThirdCardCouponDetalRequestDao::createTableWithDB},
        {"VQThirdCardDataDetailDao", &VQThirdCardDataDetailDao::createTableWithDB},
        {"VQThirdBlueCardRechargeRequestDao", &VQThirdBlueCardRechargeRequestDao::createTableWithDB},
        {"VQThirdDriveUniKeyDao", &VQThirdDriveUniKeyDao::createTableWithDB},
    };
    return steps;
}
