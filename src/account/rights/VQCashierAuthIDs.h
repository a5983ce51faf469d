#pragma once

#include <cstdint>

// The ids of the cashier rights, as the cloud assigns them and the table
// `cashier_auth` stores them. Screens ask a right by one of these names, never
// by its number.
namespace cashierauth {

// Rights with a display name (VQCashierAuthControl::getAuthNameWithAuthID).
inline constexpr std::int64_t kOpenCashDrawer = 1356752315528154852;        // 开启钱箱
inline constexpr std::int64_t kChangeLinePrice = 1356752322002306705;       // 修改单品价格
inline constexpr std::int64_t kChangeLineDiscount = 1356752328991462543;    // 修改单品折扣
inline constexpr std::int64_t kChangeOrderPrice = 1356752337446494220;      // 修改整单价格
inline constexpr std::int64_t kDailyClosing = 1356752338915953766;          // 日结 (asked in the forbid sense)
inline constexpr std::int64_t kChangeOrderDiscount = 1356752344715408820;   // 修改整单折扣
inline constexpr std::int64_t kRoundOffFen = 1356752361186356286;           // 自动抹零（分
inline constexpr std::int64_t kRoundOffJiao = 1356752368174190420;          // 自动抹零（角）
inline constexpr std::int64_t kWholesaleMode = 1356752375023624497;         // 批发模式
inline constexpr std::int64_t kCounterFullScreen = 1356752382464682543;     // 前台全屏
inline constexpr std::int64_t kConfirmGoodsReceived = 1356752396878970742;  // 确认进货
inline constexpr std::int64_t kLogOffStoreAccount = 1369619075620445801;    // 注销账号
inline constexpr std::int64_t kShowStockFigures = 1369619075620456481;      // 明盘
inline constexpr std::int64_t kChangeProductStock = 1369619075620503731;    // 修改商品库存
inline constexpr std::int64_t kHandoverShowsDetail = 1369619075620681065;   // 交接班显示明细
inline constexpr std::int64_t kEditMember = 1369619075620716937;            // 编辑会员
inline constexpr std::int64_t kAddMember = 1369619075620716938;             // 新增会员 (forbid sense)
inline constexpr std::int64_t kReprintReceipt = 1369619075620792870;        // 补打单据
inline constexpr std::int64_t kShowBackOfficeEntry = 1369619075620833381;   // 显示后台入口
inline constexpr std::int64_t kCounterStockTransfer = 1369620170904171735;  // 前台调货 (null passes)
inline constexpr std::int64_t kMemberRecharge = 1376285462371437378;        // 会员充值
inline constexpr std::int64_t kShowPurchasePriceAndProfit = 1376879633495704861; // 显示进货价及利润
inline constexpr std::int64_t kReversePaidOrder = 1377242648924369935;      // 撤销单据
inline constexpr std::int64_t kCounterRefund = 1382324675028800625;         // 前台退货
inline constexpr std::int64_t kBlindHandover = 1382324675028873891;         // 盲交
inline constexpr std::int64_t kDeleteParkedOrder = 1383290484018525230;     // 删除挂单单据
inline constexpr std::int64_t kStockCount = 1393235705915497972;            // 盘点/估清 (stock-count rule)
inline constexpr std::int64_t kCounterGoodsOrdering = 1393235742745002815;  // 前台订货
inline constexpr std::int64_t kSubmitPurchase = 1393235742745002816;        // 提交进货 (null passes)
inline constexpr std::int64_t kRecordDiscard = 1401955886445701772;         // 报损 (forbid sense)
inline constexpr std::int64_t kGiveProductFree = 1473430314500210927;       // 赠送商品 (forbid sense)
inline constexpr std::int64_t kReduceCartLines = 1533391464052506157;       // 购物车删减商品 (null passes)
inline constexpr std::int64_t kNegativeRecharge = 1546936769524765052;      // 负数充值

// Rights asked without a display name.
inline constexpr std::int64_t kEditPrepaidCardAmount = 1356752201808131018;
inline constexpr std::int64_t kEditLineCommission = 1356752338915953790;     // beauty edition
inline constexpr std::int64_t kExtendMemberPassProduct = 1359303148917950927;
inline constexpr std::int64_t kRefundMemberPassProduct = 1369619075620298463;
inline constexpr std::int64_t kMemberSearchWithoutCard = 1369619075620577562;
inline constexpr std::int64_t kOtherStoresStockLookup = 1369619075620859455;
inline constexpr std::int64_t kAddProductWithoutCode = 1369635735297559806;  // forbid sense
inline constexpr std::int64_t kAddAndEditProducts = 1393235727077015344;
inline constexpr std::int64_t kSubmitStockCountFromCart = 1473430314500210940; // forbid sense
inline constexpr std::int64_t kManualCashPoints = 1546936201905271241;       // forbid sense
inline constexpr std::int64_t kStoredValueCardForRecharge = 1546936744130384099;
inline constexpr std::int64_t kChangeMemberCategory = 1565232655475777109;   // forbid sense
inline constexpr std::int64_t kStockCountAuditCommit = 1604401588414652841;  // stock-count rule
inline constexpr std::int64_t kStockCountSubmit = 1604401832021562101;       // stock-count rule
inline constexpr std::int64_t kPartnerSigning = 1635845133418500281;

} // namespace cashierauth
