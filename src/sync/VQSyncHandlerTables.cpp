#include "sync/VQSyncHandler.h"

#include "account/VQCashierDao.h"
#include "account/VQNCashierExtDao.h"
#include "catalog/VQCaseProductDao.h"
#include "catalog/VQCaseProductItemForRetailDao.h"
#include "catalog/VQCateSettingDao.h"
#include "catalog/VQFlavorProductDao.h"
#include "catalog/VQNutrientDao.h"
#include "catalog/VQPhotoDao.h"
#include "catalog/VQProductAttributeDao.h"
#include "catalog/VQProductAttributeForClothingDao.h"
#include "catalog/VQProductAttributeMappingDao.h"
#include "catalog/VQProductAttributePackageDao.h"
#include "catalog/VQProductCommomAttributeDao.h"
#include "catalog/VQProductCustomerPriceDao.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductExtBarcodesDao.h"
#include "catalog/VQProductNutrientDao.h"
#include "catalog/VQProductTagDao.h"
#include "catalog/VQProductTagExtDao.h"
#include "catalog/VQProductTagGroupDao.h"
#include "catalog/VQProductTagMappingDao.h"
#include "catalog/VQProductUnitDao.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "catalog/VQTypeDao.h"
#include "catalog/VQTypeOptionDao.h"
#include "closing/VQNRevolvingAmountDao.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserConfigDao.h"
#include "core/options/VQUserOptionDao.h"
#include "core/options/VQUserOptionExtDao.h"
#include "members/VQRechargeDataDao.h"
#include "printing/VQNPrinterImageDao.h"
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
#include "sale/order/VQOrderDao.h"
#include "sale/order/VQOrderExtDao.h"
#include "sync/VQLocalSyncEntityKeyRecordDao.h"
#include "sync/VQSyncDao.h"

// The local schema, in the order the tables are created at every launch. The
// order only fixes the order in which the schema-update registry fills: no
// table depends on another. An entry without an operation names a table whose
// owner has not written its creation yet; it is skipped until it is wired.
const std::vector<VQSyncHandler::CreateStep>& VQSyncHandler::createSteps()
{
    static const std::vector<CreateStep> steps = {
        {"VQCashierDao", &VQCashierDao::createTableWithDB},
        {"VQCashierAuthDao", nullptr}, // not wired yet
        {"VQNCashierExtDao", &VQNCashierExtDao::createTableWithDB},
        {"VQOptionDao", &VQOptionDao::createTableWithDB},
        {"VQOrderDao", &VQOrderDao::createTableWithDB},
        {"VQHangOrderDao", nullptr}, // not wired yet
        {"VQPhotoDao", &VQPhotoDao::createTableWithDB},
        {"VQProductDao", &VQProductDao::createTableWithDB},
        {"VQProductExtBarcodesDao", &VQProductExtBarcodesDao::createTableWithDB},
        {"VQProductOptionDao", nullptr}, // not wired yet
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
        {"VQCountDao", nullptr}, // not wired yet
        {"VQPlaceOrderDao", nullptr}, // not wired yet
        {"VQGuiderDao", nullptr}, // not wired yet
        {"VQGuiderProductSelectionRuleItemDao", nullptr}, // not wired yet
        {"VQGuiderTagDao", nullptr}, // not wired yet
        {"VQGuiderTagMappingDao", nullptr}, // not wired yet
        {"VQMemberCategoryDao", nullptr}, // not wired yet
        {"VQRestaurantAreaDao", nullptr}, // not wired yet
        {"VQRestaurantTableDao", nullptr}, // not wired yet
        {"VQProductAttributeDao", &VQProductAttributeDao::createTableWithDB},
        {"VQProductAttributeMappingDao", &VQProductAttributeMappingDao::createTableWithDB},
        {"VQProductAttributePackageDao", &VQProductAttributePackageDao::createTableWithDB},
        {"VQCaseProductDao", &VQCaseProductDao::createTableWithDB},
        {"VQCaseProductItemForRetailDao", &VQCaseProductItemForRetailDao::createTableWithDB},
        {"VQUserOptionDao", &VQUserOptionDao::createTableWithDB},
        {"VQUserOptionExtDao", &VQUserOptionExtDao::createTableWithDB},
        {"VQCustomerPointRuleDao", nullptr}, // not wired yet
        {"VQCustomerPointExchangeProductDao", nullptr}, // not wired yet
        {"VQPassProductDao", nullptr}, // not wired yet
        {"VQPassProductItemDao", nullptr}, // not wired yet
        {"VQCustomerPassProductDao", nullptr}, // not wired yet
        {"VQBuyPassProductRecordDao", nullptr}, // not wired yet
        {"VQExpensePassProductRecordDao", nullptr}, // not wired yet
        {"VQPassProductPromotionDao", nullptr}, // not wired yet
        {"VQCustomPayMethodDao", nullptr}, // not wired yet
        {"VQPayMethodSwitchDao", nullptr}, // not wired yet
        {"VQCombProductItemDao", nullptr}, // not wired yet
        {"VQValidateOnlinePaymentDao", nullptr}, // not wired yet
        {"VQChargeRuleDao", nullptr}, // not wired yet
        {"VQShoppingCardBasisDao", nullptr}, // not wired yet
        {"VQShoppingCardRuleDao", nullptr}, // not wired yet
        {"VQDiscardReasonDao", nullptr}, // not wired yet
        {"VQDiscardInventoryDao", nullptr}, // not wired yet
        {"VQUserPrinterDao", nullptr}, // not wired yet
        {"VQCateSettingDao", &VQCateSettingDao::createTableWithDB},
        {"VQProductCommomAttributeDao", &VQProductCommomAttributeDao::createTableWithDB},
        {"VQAuditStockRecordDao", nullptr}, // not wired yet
        {"VQIBoxPayConfigDao", nullptr}, // not wired yet
        {"VQUseClientDao", nullptr}, // not wired yet
        {"VQMemberRechargeStatisticsDao", nullptr}, // not wired yet
        {"VQUserConfigDao", &VQUserConfigDao::createTableWithDB},
        {"VQProductUnitDao", &VQProductUnitDao::createTableWithDB},
        {"VQProductUnitExchangeDao", &VQProductUnitExchangeDao::createTableWithDB},
        {"VQBookingDao", nullptr}, // not wired yet
        {"VQStockFlowModifyDao", nullptr}, // not wired yet
        {"VQCustomerTagDao", nullptr}, // not wired yet
        {"VQCustomerTagGroupDao", nullptr}, // not wired yet
        {"VQNSupplierDao", nullptr}, // not wired yet
        {"VQUserDao", nullptr}, // not wired yet
        {"VQNRevolvingAmountDao", &VQNRevolvingAmountDao::createTableWithDB},
        {"VQNPrinterImageDao", &VQNPrinterImageDao::createTableWithDB},
        {"VQCustomerManagementDao", nullptr}, // not wired yet
        {"VQOrderExtDao", &VQOrderExtDao::createTableWithDB},
        {"VQProductCustomerPriceDao", &VQProductCustomerPriceDao::createTableWithDB},
        {"VQUserFixedPaymethodDao", nullptr}, // not wired yet
        {"VQProductOrderDao", nullptr}, // not wired yet
        {"VQThirdProductOrderDao", nullptr}, // not wired yet
        {"VQProductOrderRequestDao", nullptr}, // not wired yet
        {"VQProductThirdOrderRequestDao", nullptr}, // not wired yet
        {"VQProductOrderItemDao", nullptr}, // not wired yet
        {"VQNetOrderItemAttributesDao", nullptr}, // not wired yet
        {"VQSystemNotificationDao", nullptr}, // not wired yet
        {"VQLocalSyncEntityKeyRecordDao", &VQLocalSyncEntityKeyRecordDao::createTableWithDB},
        {"VQCategoryPointRuleDao", nullptr}, // not wired yet
        {"VQCustomerCategoryFestivalPointRuleDao", nullptr}, // not wired yet
        {"VQCustomerCategoryPointRuleDao", nullptr}, // not wired yet
        {"VQCustomerCategoryDao", nullptr}, // not wired yet
        {"VQCustomerPointExchangeAmountDao", nullptr}, // not wired yet
        {"VQLocalDeviceDao", nullptr}, // not wired yet
        {"VQInComeExpensesTypeDao", nullptr}, // not wired yet
        {"VQAuditModifyStockDao", nullptr}, // not wired yet
        {"VQPrepaidcardruleDao", nullptr}, // not wired yet
        {"VQPrintingTemplateDao", nullptr}, // not wired yet
        {"VQPromotionRuleCustomerCategoryDao", &VQPromotionRuleCustomerCategoryDao::createTableWithDB},
        {"VQUserLabelPrinterDao", nullptr}, // not wired yet
        {"VQChargeRuleGiftItemDao", nullptr}, // not wired yet
        {"VQChargeRuleCustomerCategoryDao", nullptr}, // not wired yet
        {"VQLogisticsOrderDistributionInfoDao", nullptr}, // not wired yet
        {"TyroPayInfoDao", nullptr}, // not wired yet
        {"VQCustomerCategoryDiscountDao", nullptr}, // not wired yet
        {"VQFlavorProductDao", &VQFlavorProductDao::createTableWithDB},
        {"VQNutrientDao", &VQNutrientDao::createTableWithDB},
        {"VQProductNutrientDao", &VQProductNutrientDao::createTableWithDB},
        {"VQProductAttributeForClothingDao", &VQProductAttributeForClothingDao::createTableWithDB},
        {"VQUserTicketTagDao", nullptr}, // not wired yet
        {"VQUserTicketTagGroupDao", nullptr}, // not wired yet
        {"VQJDPOSRecordDao", nullptr}, // not wired yet
        {"VQJDPosAmountRecordDao", nullptr}, // not wired yet
        {"VQNotifyStampDao", nullptr}, // not wired yet
        {"VQNotifyMessageDao", nullptr}, // not wired yet
        {"VQShoppingCardProductSelectionRuleDao", nullptr}, // not wired yet
        {"VQShoppingCardProductSelectionRuleItemDao", nullptr}, // not wired yet
        {"VQProductBrandDao", nullptr}, // not wired yet
        {"VQNHandoverLocalHistoryDao", nullptr}, // not wired yet
        {"VQNHandoverCellDataDao", nullptr}, // not wired yet
        {"VQNHandoverDetailModelDao", nullptr}, // not wired yet
        {"VQModifyStockDao", nullptr}, // not wired yet
        {"VQRechargeDataDao", &VQRechargeDataDao::createTableWithDB},
        {"VQOrderPointsLogDao", nullptr}, // not wired yet
        {"VQNClientReminderDao", nullptr}, // not wired yet
        {"VQNExtraChargeExcludeProductCategoryDao", nullptr}, // not wired yet
        {"VQNExtraChargeExcludeProductLabelDao", nullptr}, // not wired yet
        {"VQPurchasingLabelOptionDao", nullptr}, // not wired yet
        {"VQOfflineRequestUnpackApiFailObjectDao", nullptr}, // not wired yet
        {"VQOfflineUnPackCaseProductDao", nullptr}, // not wired yet
        {"VQGuiderCommissionDao", nullptr}, // not wired yet
        {"VQSchemeCommissionDao", nullptr}, // not wired yet
        {"VQCommissionForManualDao", nullptr}, // not wired yet
        {"VQNReservationDepositDao", nullptr}, // not wired yet
        {"VQNReservationDepositProductDao", nullptr}, // not wired yet
        {"VQNReservationDepositProductAttributeDao", nullptr}, // not wired yet
        {"VQNReservationOrderStatusDao", nullptr}, // not wired yet
        {"VQRefundPassProductRecordDao", nullptr}, // not wired yet
        {"VQBuyPrepaidCardRecordDao", nullptr}, // not wired yet
        {"VQPayMethodSortingDao", nullptr}, // not wired yet
        {"VQThirdPayRequestDataDao", nullptr}, // not wired yet
        {"VQThirdPayRequestDao", nullptr}, // not wired yet
        {"VQThirdUseCouponRequestDao", nullptr}, // not wired yet
        {"VQThirdPayCardPaymentRequestDao", nullptr}, // not wired yet
        {"VQThirdCardCouponDetalRequestDao", nullptr}, // not wired yet
        {"VQThirdCardDataDetailDao", nullptr}, // not wired yet
        {"VQThirdBlueCardRechargeRequestDao", nullptr}, // not wired yet
        {"VQThirdDriveUniKeyDao", nullptr}, // not wired yet
    };
    return steps;
}
