#pragma once

#include <cstdint>

// Configuration type numbers of the cloud configuration values the system
// reads (table `user_config`). Most are read through the typed accessors of
// VQUserConfigAssist; the raw ones are read as values by their subsystems.
namespace VQUserConfigType {

inline constexpr std::int64_t MemberQuotaRecharge = 101;
inline constexpr std::int64_t ChainStoreEditProduct = 102;
inline constexpr std::int64_t NoRechargeGiftAmount = 104;
inline constexpr std::int64_t NetOrderQuery113 = 113;
inline constexpr std::int64_t NetOrderQuery115 = 115;
inline constexpr std::int64_t ChainStoreEditMember = 120;
inline constexpr std::int64_t MoneyPayAuth = 122;
inline constexpr std::int64_t ChangeAndUnloading = 123;
inline constexpr std::int64_t NewPackAndUnpack = 126;
inline constexpr std::int64_t ReverseOrderAfterHandover = 127;
inline constexpr std::int64_t ForbiddenLoginAtExceptionalSystemTime = 128;
inline constexpr std::int64_t ProductCustomerPrice = 130;
inline constexpr std::int64_t ServiceFeeTaxInclusive = 132;
inline constexpr std::int64_t SLSalePriceTaxInclusive = 133;
inline constexpr std::int64_t LackBalance = 139;
inline constexpr std::int64_t LogisticsPlatform = 146;          // raw: platform number
inline constexpr std::int64_t ChainStoreAddMember = 148;
inline constexpr std::int64_t NewGuideData = 150;
inline constexpr std::int64_t ProductOrderAmountCalculateModel = 159;
inline constexpr std::int64_t ChainStoreAddProduct = 163;
inline constexpr std::int64_t LocalCategoryTypeOrder = 168;
inline constexpr std::int64_t SelectShoppingCard = 174;
inline constexpr std::int64_t LogisticsOrderSources = 175;      // raw: comma list
inline constexpr std::int64_t ComboShallAutoMatch = 181;
inline constexpr std::int64_t LabelPrintNonProductLines = 185;  // raw, read uncached
inline constexpr std::int64_t NoChainStockInventoryQuery = 195;
inline constexpr std::int64_t EBAIConfig = 208;
inline constexpr std::int64_t NetOrderQuery = 501;
inline constexpr std::int64_t NetOrderQueryTime = 502;
inline constexpr std::int64_t PollSync = 506;
inline constexpr std::int64_t UseCouponFee = 567;
inline constexpr std::int64_t NewPaymethod = 601;
inline constexpr std::int64_t NewPaymethodQueryTime = 602;
inline constexpr std::int64_t MemberQueryCustomer = 1001;
inline constexpr std::int64_t FiveBarCodeScale = 1004;
inline constexpr std::int64_t FlowinGetAllChainStoreInfos = 1044;
inline constexpr std::int64_t RefuseToReceiveGoods = 1067;
inline constexpr std::int64_t ProductListOrder = 1087;          // raw: 1-4
inline constexpr std::int64_t HideType = 1137;
inline constexpr std::int64_t QueryStockInBrotherStore = 1144;  // raw: "1"
inline constexpr std::int64_t AutoClearSalesOrdersDays = 1147;
inline constexpr std::int64_t MemberCouponOwnerOnly = 1241;     // raw, read uncached
inline constexpr std::int64_t ZQVVIPCard = 1955;
inline constexpr std::int64_t ZQVConfigParameter = 1959;
inline constexpr std::int64_t ZQVShopParameter = 2059;          // raw JSON, read uncached

} // namespace VQUserConfigType
