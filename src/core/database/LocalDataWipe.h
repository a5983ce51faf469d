#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>

class DBConnection;

// The steps of the local data wipe, in the order they run, each named after
// the data-access class that owns the tables it empties. Each owner registers
// its step (below) from its own source file, saying which step it is, so the
// order stays this one whoever registers first.
enum class LocalDataWipeStep {
    // The store's downloaded data (emptied by every wipe; the data download
    // fills these tables again).
    VQGuiderDao,
    VQGuiderProductSelectionRuleItemDao,
    VQGuiderTagDao,
    VQGuiderTagMappingDao,
    VQCashierDao,
    VQCashierAuthDao,
    VQNCashierExtDao,
    VQTypeDao,
    VQTypeOptionDao,
    VQProductDao,
    VQProductExtBarcodesDao,
    VQProductOptionDao,
    VQPhotoDao,
    VQUserOptionDao,
    VQUserOptionExtDao,
    VQCustomerPointRuleDao,
    VQCustomerPointExchangeProductDao,
    VQProductTagMappingDao,
    VQProductTagDao,
    VQProductTagGroupDao,
    VQPromotionProductSelectionRuleDao,
    VQPromotionProductSelectionRuleItemDao,
    VQPromotionDiscountDao,
    VQPromotionGradientDiscountItemDao,
    VQPromotionGradientDiscountDao,
    VQPromotionGiftDao,
    VQPromotionGroupDao,
    VQPromotionSecondDiscountsDao,
    VQPromotionRedemptionDao,
    VQPromotionRuleDao,
    VQPromotionCombosDao,
    VQPromotionComboGroupDao,
    VQPromotionCashBackDao,
    VQPromotionOptionPackageDao,
    VQPromotionProductRedemptionGroupDao,
    VQPromotionProductRedemptionNewDao,
    VQRestaurantAreaDao,
    VQOrderNoticeDao,
    VQPromotionCouponDao,
    VQProductAttributeDao,
    VQProductAttributeMappingDao,
    VQProductAttributePackageDao,
    VQPassProductDao,
    VQPassProductItemDao,
    VQCustomerPassProductDao,
    VQPassProductPromotionDao,
    VQCustomPayMethodDao,
    VQPayMethodSwitchDao,
    VQCombProductItemDao,
    VQChargeRuleDao,
    VQChargeRuleGiftItemDao,
    VQChargeRuleCustomerCategoryDao,
    VQShoppingCardBasisDao,
    VQShoppingCardRuleDao,
    VQShoppingCardProductSelectionRuleDao,
    VQShoppingCardProductSelectionRuleItemDao,
    VQPrepaidcardruleDao,
    VQUserPrinterDao,
    VQCateSettingDao,
    VQProductCommomAttributeDao,
    VQIBoxPayConfigDao,
    VQUserConfigDao,
    VQProductUnitDao,
    VQProductUnitExchangeDao,
    VQCustomerTagDao,
    VQCustomerTagGroupDao,
    VQCustomerManagementDao,
    VQProductCustomerPriceDao,
    VQUserFixedPaymethodDao,
    VQCaseProductDao,
    VQCaseProductItemForRetailDao,
    VQProductTagExtDao,
    VQLogisticsOrderDistributionInfoDao,
    TyroPayInfoDao,
    VQCustomerCategoryDiscountDao,
    VQFlavorProductDao,
    VQSystemNotificationDao,
    VQCategoryPointRuleDao,
    VQCustomerCategoryPointRuleDao,
    VQCustomerCategoryFestivalPointRuleDao,
    VQCustomerCategoryDao,
    VQCustomerPointExchangeAmountDao,
    VQInComeExpensesTypeDao,
    VQPrintingTemplateDao,
    VQPromotionRuleCustomerCategoryDao,
    VQUserLabelPrinterDao,
    VQProductAttributeForClothingDao,
    VQNutrientDao,
    VQProductNutrientDao,
    VQProductBrandDao,
    VQPurchasingLabelOptionDao,
    // The store's ticket tags arrive with its data like the rows above.
    VQUserTicketTagDao,
    VQUserTicketTagGroupDao,
    // What the device made or kept for itself: orders, parked orders, queued
    // requests, options, sync records, local records (emptied at log-off only).
    VQProductOrderRequestDao,
    VQProductOrderItemDao,
    VQNetOrderItemAttributesDao,
    VQProductOrderDao,
    VQNReservationDepositDao,
    VQNReservationDepositProductDao,
    VQNReservationDepositProductAttributeDao,
    VQNReservationOrderStatusDao,
    VQOfflineUnPackCaseProductDao,
    VQOfflineRequestUnpackApiFailObjectDao,
    VQNExtraChargeExcludeProductCategoryDao,
    VQNExtraChargeExcludeProductLabelDao,
    VQThirdProductOrderDao,
    VQProductThirdOrderRequestDao,
    VQHangOrderDao,
    VQPlaceOrderDao,
    VQOrderDao,
    VQOrderExtDao,
    VQBookingDao,
    VQStockFlowModifyDao,
    VQDiscardReasonDao,
    VQDiscardInventoryDao,
    VQSyncDao,
    VQOptionDao,
    VQJDPOSRecordDao,
    VQJDPosAmountRecordDao,
    VQBuyPassProductRecordDao,
    VQExpensePassProductRecordDao,
    VQAuditStockRecordDao,
    VQMemberRechargeStatisticsDao,
    VQLocalDeviceDao,
    VQLocalSyncEntityKeyRecordDao,
    VQNSupplierDao,
    VQNRevolvingAmountDao,
    VQUserDao,
    VQUseClientDao,
    VQShoppingCardRechargeRecordDao,
    VQMemberCategoryDao,
    VQCountDao,
    VQNTradeVersionControl,
    VQAuditModifyStockDao,
    VQNotifyStampDao,
    VQNotifyMessageDao,
    VQNHandoverLocalHistoryDao,
    VQNHandoverCellDataDao,
    VQNHandoverDetailModelDao,
    VQRefundPassProductRecordDao,
    VQNClientReminderDao,
    VQRechargeDataDao,
    VQBuyPrepaidCardRecordDao,
    VQPayMethodSortingDao,
    VQOrderPointsLogDao,
    VQGuiderCommissionDao,
    VQSchemeCommissionDao,
    VQCommissionForManualDao,
    VQModifyStockDao,
    VQThirdPayRequestDataDao,
    VQThirdPayRequestDao,
    VQThirdUseCouponRequestDao,
    VQThirdPayCardPaymentRequestDao,
    VQThirdCardCouponDetalRequestDao,
    VQThirdCardDataDetailDao,
    VQThirdBlueCardRechargeRequestDao,
    VQThirdDriveUniKeyDao,
    // Coupon uses the cloud has not heard of yet belong to the store that made them.
    VQPromotionCouponUseDao,
};

namespace localdatawipe {

// Empties a step's tables on the caller's connection. The wipe does not look
// at the result: a step that fails leaves the others unaffected.
using Operation = bool (*)(DBConnection& db);

// Registers a step: the tables it empties, in order, and the owner's operation
// that empties them; without one, every row of each table is deleted (a table
// that does not exist is skipped). Each step is registered once: by its owner,
// or, while this build has no owner class, by the wipe itself as plain row
// deletions, which the owner's registration replaces. A second registration by
// an owner, or a table name that is not a plain identifier, is refused (false).
bool registerStep(LocalDataWipeStep step, std::initializer_list<const char*> tables, Operation operation = nullptr);

// A registration made as the program starts (static initialisation), from the
// owner's own source file, so every program that uses the class has it:
//   const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQUserOptionDao,
//                                                  {"user_option"}, &VQUserOptionDao::deleteAllWithDB);
struct StepRegistration {
    StepRegistration(LocalDataWipeStep step, std::initializer_list<const char*> tables, Operation operation = nullptr)
    {
        registerStep(step, tables, operation);
    }
};

// The two groups, each in its order.
std::span<const LocalDataWipeStep> downloadedDataSteps();
std::span<const LocalDataWipeStep> logoffSteps();

// The owner's class name ("VQUserOptionDao").
QString ownerOf(LocalDataWipeStep step);
bool isRegistered(LocalDataWipeStep step);
// The tables of the registered steps, in order.
QStringList tablesOf(LocalDataWipeStep step);
QStringList tablesOf(std::span<const LocalDataWipeStep> steps);

// Runs one step on the caller's connection; nothing for a step not registered.
void runStep(LocalDataWipeStep step, DBConnection& db);
// Every step of the downloaded data and, at log-off, every step of the
// device's own records, in order, on the caller's connection (inside its
// transaction).
void run(bool logoff, DBConnection& db);

} // namespace localdatawipe
