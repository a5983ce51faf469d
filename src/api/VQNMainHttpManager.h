#pragma once

#include "api/VQError.h"
#include "api/VQParametersCoding.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct VQClientScanPosResult;
class VQBooking;
class VQCustomerDiscountTimeModel;
class VQCustomerExt;
class VQCustomerPassProduct;
class VQCustomerTag;
class VQLocalShoppingCard;
class VQMember;
class VQMemberCategory;
class VQMemberUpdate;
class VQNLocalCoupon;
class VQProduct;
class VQProductStock;
class VQSyncEntityKey;
class VQUnPackCaseProductRequestModel;
class VQNProduct;
class VQNProductCategory;
class VQItem;
class VQNStore;
struct VQNewClientScanPosResult;
class VQOrder;
class VQOrderNotice;
class VQFlowIn;
class VQDiscardInventory;
class VQCount;
class VQNNotifiCation;
class VQSemiFinishedProduct;
class VQSemiFinishedProductProduceItem;
struct VQStockFlowInfo;
struct VQPassproductUsage;
class VQCustomerPassProductValidate;
class VQAuditStockRecord;
class VQProductOrder;
struct VQProductOrderRequest;
struct VQProductThirdOrderRequest;
struct VQThirdProductOrder;
struct VQGroupOrderDetailModel;
struct VQNReservationDeposit;
struct VQNReservationDepositCount;
class VQPostBackParameter;
class VQTicketPayment;
struct VQWaitForUserPaying;

// The cloud endpoints, one class operation each. An operation builds the
// body, sends it through its context's API service and returns at once; the
// result reaches the caller's blocks on the main queue (unless an operation
// says otherwise). Operations that show the progress indicator hide it on
// both outcomes before any alert; every text shown goes through the
// interface language. Call them on the main thread.
//
// An empty std::function stands for a block the caller did not give: it is
// not called.
class VQNMainHttpManager {
public:
    using FailureBlock = std::function<void(const VQError& error)>;
    using AnswerBlock = std::function<void(const QJsonObject& answer)>;
    using VoidBlock = std::function<void()>;
    using FlagBlock = std::function<void(bool succeeded)>;
    using MemberList = QList<std::shared_ptr<VQMember>>;
    using MembersBlock = std::function<void(const std::optional<MemberList>& members)>;
    using DataBlock = std::function<void(const std::optional<QJsonValue>& data)>;
    using ShoppingCardList = QList<std::shared_ptr<VQLocalShoppingCard>>;

    VQNMainHttpManager() = delete;

    // ---- Login, shop sign-in and version check ----------------------------

    // Cashier quick sign-in through the token operation; its error is passed on.
    static void requestUserLoginWithAccount(const QString& account, const QString& jobNumber,
                                            const QString& jobPassword, AnswerBlock successBlock,
                                            FailureBlock failureBlock);
    // Store login through the token operation; its error is passed on.
    static void requestUserLoginWithAccount(const QString& account, const QString& password, AnswerBlock successBlock,
                                            FailureBlock failureBlock);
    // Signs the cashier into the shop ("account:jobNumber", unsigned). The
    // success block gets the whole answer; nothing is shown.
    static void requestMyShopSignIn(const QString& account, const QString& jobNumber, const QString& jobPassword,
                                    AnswerBlock successBlock, FailureBlock failureBlock);

    // The store's information ("auth/user/get/info/"): the success block gets
    // the whole answer; nothing is shown.
    static void requestUserInfoWithAccount(const QString& account, const QString& password, AnswerBlock successBlock,
                                           FailureBlock failureBlock);
    // The cloud's clock ("system/querySystemTime/"), under the progress text
    // "系统正在验证本地时间，请稍后..."; the completion block gets the whole answer
    // (callers read its "systeTime"). A failure hides the indicator, shows the
    // failure alert, then calls the failure block.
    static void requestQuerySystemTimeWithCompletionBlock(AnswerBlock completionBlock, FailureBlock failureBlock);

    // (newer version available and the prompt not yet expired, update forced,
    // newest version, local version, download address). A failure or an
    // answer without "data" gives (false, false, null, null, null).
    using VersionBlock = std::function<void(bool newVersion, bool forced, const QString& edition,
                                            const QString& localVersion, const QString& url)>;
    static void requestVersionWithNewVersion(VersionBlock block);
    // Whether the server's dotted version is newer than the local one,
    // compared component by component over the server's components
    // (components the local version lacks are skipped).
    static bool isNewerVersion(const QString& edition, const QString& localVersion);
    // The application's version and build number joined by ".".
    static QString localVersion();

    // ---- Store registration and information ------------------------------
    //
    // Each shows its indicator; a failure hides it, shows the failure alert
    // and then calls the failure block. "company", "email" and "address" of a
    // registration are placeholders (settings) that the information update
    // replaces; "industry" and "address" go in the interface language.

    // Registration on the service API (signed, so "password" stays out of
    // the body).
    static void requestRegisterWithAccount(const QString& account, const QString& password, const QString& tel,
                                           VoidBlock completionBlock, FailureBlock failureBlock);
    // Registration on the registration API: unsigned, "password" in the body.
    static void requestUserRegisterWithAccount(const QString& account, const QString& password, const QString& tel,
                                               VoidBlock completionBlock, FailureBlock failureBlock);
    // The new store's information, signed with its password; a null text
    // among the five leaves its key out.
    static void requestUserUpdateInfoWithAccount(const QString& account, const QString& password, const QString& tel,
                                                 const QString& company, const QString& email, const QString& industry,
                                                 const QString& address, VoidBlock completionBlock,
                                                 FailureBlock failureBlock);

    // ---- Products and categories added on the device ----------------------

    // Inserts or updates the products with the store's credentials (the
    // password from the keychain). On success every product as sent is saved
    // into `product` in one transaction before the completion block; a failure
    // writes nothing and shows nothing. No product: the failure block gets a
    // local error and nothing is sent.
    static void requestColorSizeProductAdd(const QList<std::shared_ptr<VQNProduct>>& products,
                                           VoidBlock completionBlock, FailureBlock failureBlock);
    // One product; no record shows "数据错误" and fails with it, sending nothing.
    static void requestProductAdd(const std::shared_ptr<VQNProduct>& product, VoidBlock completionBlock,
                                  FailureBlock failureBlock);
    // Categories made on the main screen; none shows "数据错误，请检查" and
    // fails with it, sending nothing.
    static void requestAddCategory(const QList<std::shared_ptr<VQNProductCategory>>& categories,
                                   VoidBlock completionBlock, FailureBlock failureBlock);

    // ---- Poll sync and area configuration -------------------------------

    using SyncInitBlock = std::function<void(std::int32_t maxSizeOfQuerySyncByEntityKeys, const QString& postBackKey)>;
    using SyncKeysBlock = std::function<void(std::int32_t needQueryNextPage,
                                             const QList<std::shared_ptr<VQSyncEntityKey>>& syncEntityKeys,
                                             const QString& postBackKey)>;
    using SyncDataBlock = std::function<void(const QJsonValue& data)>;
    static void requestGetSyncPollInitDataWithSuccessBlock(SyncInitBlock successBlock, FailureBlock failureBlock);
    static void requestQuerySyncEntityKeysWithPostBackKey(const QString& postBackKey, SyncKeysBlock successBlock,
                                                          FailureBlock failureBlock);
    static void requestQuerySyncByEntityKeysWithPostBackKey(const QString& postBackKey, const QStringList& entityKeys,
                                                            SyncDataBlock successBlock, FailureBlock failureBlock);
    static void requestAddSyncConfirmedWithDeviceNumber(const QString& deviceNumber, const QStringList& entityKeys,
                                                        VoidBlock successBlock, FailureBlock failureBlock);
    // Loads the account's area configuration; the blocks run on a worker
    // thread of the global concurrent queue, not on the main queue.
    static void requestQueryAreaDomainConfigWithAcount(const QString& account, VoidBlock successBlock,
                                                       FailureBlock failureBlock);

    // ---- Stock queries and member lookup ---------------------------------

    // Refreshes one product's stock into the local table and the record.
    static void getProductStock(const std::shared_ptr<VQProduct>& product, VoidBlock block);
    static void getAllProductsStockWithCompletionBlock(VoidBlock block);

    // Asks the cloud to open cases of the request's item product. The answer's
    // stocks (of the products the unpack changed) reach the success block; a
    // failure answer that still carries stocks hands them to the failure block
    // beside the error (nothing otherwise). No indicator, no alert.
    using ProductStockList = QList<std::shared_ptr<VQProductStock>>;
    using UnPackSuccessBlock = std::function<void(const ProductStockList& stocks)>;
    using UnPackFailureBlock = std::function<void(const VQError& error, const std::optional<ProductStockList>& stocks)>;
    static void requestUnPackByNeedStock(const std::shared_ptr<VQUnPackCaseProductRequestModel>& request,
                                         UnPackSuccessBlock successBlock, UnPackFailureBlock failureBlock);
    using MemberBlock = std::function<void(const std::shared_ptr<VQMember>& member)>;
    static void getMemberInfoWithCode(const QString& code, MemberBlock withCompletionBlock);
    using MemberWithExtBlock =
        std::function<void(const std::shared_ptr<VQMember>& member, const std::shared_ptr<VQCustomerExt>& ext)>;
    static void getMemberWithCustomerUid(std::int64_t customerUid, bool needFullInfo,
                                         MemberWithExtBlock completionBlock);
    // By card number when the cloud flag 1001 is on, by keyword otherwise.
    static void getMembersWithText(const QString& text, MembersBlock completionBlock);
    static void getMembersWithCardNumber(const QString& text, MembersBlock completionBlock);
    static void getMembersWithKeyword(const QString& text, MembersBlock completionBlock);

    // ---- Shopping-card and prepaid-card queries --------------------------

    using ShoppingCardsBlock = std::function<void(const std::optional<ShoppingCardList>& cards)>;
    static void queryCustomerShoppingCardsWithMember(const std::shared_ptr<VQMember>& member,
                                                     ShoppingCardsBlock withCompletionBlock);
    static void getPrepaidCardWithStartCardNum(const QString& startCardNum, const QString& endCardNum,
                                               DataBlock completionBlock);
    static void getPrepaidCardWithKeyword(const QString& keyword, DataBlock completionBlock);
    static void getPrepaidCardDetailListWithKeyword(const QString& keyword, DataBlock completionBlock);
    static void getPrepaidCardDetailWithTicketUid(const QString& ticketUid, DataBlock completionBlock);

    // ---- Member attached information -------------------------------------

    using AttachedInfoBlock = std::function<void(
        const QList<std::shared_ptr<VQCustomerPassProduct>>& passProducts, const ShoppingCardList& shoppingCards,
        const QList<std::shared_ptr<VQNLocalCoupon>>& coupons, const QList<std::shared_ptr<VQCustomerTag>>& tags,
        const std::shared_ptr<VQCustomerDiscountTimeModel>& discountTime)>;
    static void queryAttachedInfoWithCustomerUid(std::int64_t customerUid, AttachedInfoBlock completionBlock,
                                                 FailureBlock failureBlock);

    // ---- Member maintenance, points and recharge -------------------------

    static void manualPointExchangeWithCustomerUid(std::int64_t customerUid, const platform::Decimal& pointToExchange,
                                                   const QString& remark, FlagBlock completionBlock);
    using CategoriesBlock =
        std::function<void(const std::optional<QList<std::shared_ptr<VQMemberCategory>>>& categories)>;
    static void getMemberCatetgoryListWithCompletionBlock(CategoriesBlock block);
    static void updateCustomerWithMemberUpdate(const std::shared_ptr<VQMemberUpdate>& memberUpdate,
                                               FlagBlock completionBlock);
    // A duplicate phone number (cloud code 2017) asks whether to add anyway;
    // "continue" repeats the request once with ignoreSamePhone 1 and the
    // block answers with its outcome; "do not add" gives NO.
    static void addCustomerWithMemberUpdate(const std::shared_ptr<VQMemberUpdate>& memberUpdate,
                                            FlagBlock completionBlock);
    // Balance recharge from the caller's recharge dictionary; no dictionary
    // reports NO and sends nothing.
    static void generalRecharge(const std::optional<QVariantMap>& rechargeDict, FlagBlock completionBlock);
    static void generalMemberCardRecharge(const std::optional<QVariantMap>& rechargeDict, FlagBlock completionBlock);
    static void generalMemberPayUpgradeCategory(const std::optional<QVariantMap>& upgradeDict,
                                                FlagBlock completionBlock);

    // ---- Recharge, tags and promotion coupons ----------------------------

    // Online recharge. No dictionary: a local error (code 200, not from the
    // server) and nothing sent.
    static void aliRecharge(const std::optional<QVariantMap>& rechargeDict, VoidBlock successBlock,
                            FailureBlock failureBlock);
    static void generalRecharge(const std::shared_ptr<VQParametersCoding>& record, VoidBlock successBlock,
                                FailureBlock failureBlock);
    static void pasteTagsWithCustomerUid(std::int64_t customerUid,
                                         const QList<std::shared_ptr<VQCustomerTag>>& customerTags,
                                         FlagBlock completionBlock);
    using CouponBlock = std::function<void(const QVariantMap& coupon)>;
    static void requestValidatePromotionCoupon(const QString& code, CouponBlock completionBlock,
                                               FailureBlock failureBlock);
    static void requestBatchValidatePromotionCoupon(const QStringList& codes, SyncDataBlock completionBlock,
                                                    FailureBlock failureBlock);
    static void requestUsePromotionCouponWithRequestDict(const QVariantMap& requestDict, VoidBlock successBlock,
                                                         FailureBlock failureBlock);
    using IndexAnswerBlock = std::function<void(std::uint64_t index, const QJsonObject& answer)>;
    using IndexFailureBlock = std::function<void(const VQError& error, std::uint64_t index)>;
    static void requestAddPromotionCouponWithRequestDict(const QVariantMap& requestDict, std::uint64_t index,
                                                         IndexAnswerBlock successBlock,
                                                         IndexFailureBlock failureBlock);

    // ---- Pass products and prepaid cards ---------------------------------

    using PassProductBlock = std::function<void(const std::shared_ptr<VQCustomerPassProduct>& passProduct)>;
    // (succeeded, message): (YES, "") or (NO, the error's message).
    using ResultMessageBlock = std::function<void(bool succeeded, const QString& message)>;
    static void requestBuyPassProduct(const QVariantMap& requestDict, PassProductBlock successBlock,
                                      FailureBlock failureBlock);
    static void requestBuyPrepaidCard(const QVariantMap& requestDict, ResultMessageBlock completionBlock);
    static void requestSaveInvoiceContentPrepaidCard(const QVariantMap& requestDict,
                                                     ResultMessageBlock completionBlock);
    static void requestDeleteCustomerPassProduct(const QVariantMap& requestDict, VoidBlock successBlock,
                                                 FailureBlock failureBlock);
    static void requestExtendCustomerPassProductExpireDate(const QVariantMap& requestDict, VoidBlock successBlock,
                                                           FailureBlock failureBlock);
    static void requestRefunndCustomerPassProduct(const QVariantMap& requestDict, VoidBlock successBlock,
                                                  FailureBlock failureBlock);
    // ---- Wallet payments -------------------------------------------------
    //
    // The caller builds every body ("password" never leaves the device) and
    // reads the state from the answer; nothing is shown. Operations that
    // choose between the old pay API (context 3) and the new one (context 4)
    // read flag 601 at each call. Waits and cancels set the pipeline's time-out
    // to 30 s first.

    using ClientScanPosBlock = std::function<void(const std::shared_ptr<VQClientScanPosResult>& result)>;
    using NewClientScanPosBlock =
        std::function<void(const std::optional<QList<std::shared_ptr<VQNewClientScanPosResult>>>& results)>;
    using QRCodeDictionariesBlock = std::function<void(const std::optional<QList<QVariantMap>>& results)>;
    using WaitForUserPayingBlock = std::function<void(const std::shared_ptr<VQWaitForUserPaying>& paid)>;

    // Customer scans the screen: create the QR codes. A success answer
    // without "result" hands nullptr / nullopt.
    static void requestUnifiedPaymentClientScanPos(const QVariantMap& body, ClientScanPosBlock successBlock,
                                                   FailureBlock failureBlock);
    static void requestNewUnifiedPaymentClientScanPos(const QVariantMap& body, NewClientScanPosBlock successBlock,
                                                      FailureBlock failureBlock);
    static void requestThirdPartyPaymentQRCodePayment(const QVariantMap& body, ClientScanPosBlock successBlock,
                                                      FailureBlock failureBlock);
    // The new create again, its "result" elements handed on as dictionaries.
    static void requestNewThirdPartyPaymentQRCodePayment(const QVariantMap& body, QRCodeDictionariesBlock successBlock,
                                                         FailureBlock failureBlock);
    // Old wait: success means paid; nullptr when the answer has no "result"
    // (not known yet, never "paid").
    static void requestUnifiedPaymentWaitForUserPaying(const QVariantMap& body, WaitForUserPayingBlock successBlock,
                                                       FailureBlock failureBlock);
    // The rest hand on the whole answer (the state: onlinepaystate::payStatus).
    static void requestNewUnifiedPaymentWaitForUserPaying(const QVariantMap& body, AnswerBlock successBlock,
                                                          FailureBlock failureBlock);
    static void requestForQueryMixPaying(const QVariantMap& body, AnswerBlock successBlock, FailureBlock failureBlock);
    static void requestNewMixPaymentCancel(const QVariantMap& body, AnswerBlock successBlock,
                                           FailureBlock failureBlock);
    // Cashier scans the pay code.
    static void requestThirdPartyPaymentForCode(const QVariantMap& body, AnswerBlock successBlock,
                                                FailureBlock failureBlock);
    static void requestUnifiedPaymentPosScanClient(const QVariantMap& body, AnswerBlock successBlock,
                                                   FailureBlock failureBlock);
    static void requestQueryPayStatus(const QVariantMap& body, AnswerBlock successBlock, FailureBlock failureBlock);
    static void requestUnifiedPaymentCancel(const QVariantMap& body, AnswerBlock successBlock,
                                            FailureBlock failureBlock);
    static void requestNewPaymentCancel(const QVariantMap& body, AnswerBlock successBlock, FailureBlock failureBlock);

    // ---- Wallet refunds --------------------------------------------------

    static void requestUnifiedPaymentRefund(const QVariantMap& body, AnswerBlock successBlock,
                                            FailureBlock failureBlock);
    // Gives back `paymethodAmount` of the wallet payment of ticket `ticketUid`:
    // isRefund for returned items (under the refund document `refundUid`; a
    // null text is none), otherwise the reversal of the whole ticket. Reaching
    // the success path is the refund's success.
    static void requestPaymentRefund(std::int64_t ticketUid, const std::shared_ptr<VQOrder>& order, bool isRefund,
                                     const QString& orderNO, std::uint32_t paymethodCode,
                                     const platform::Decimal& paymethodAmount, const QString& refundUid,
                                     VoidBlock successBlock, FailureBlock failureBlock);

    // ---- Cloud tickets, goods orders and the chain's stores ----------------

    using OrderList = QList<std::shared_ptr<VQOrder>>;
    using CursorPtr = std::shared_ptr<VQPostBackParameter>;
    using HistoryPageBlock = std::function<void(std::int32_t pageSize, const CursorPtr& next, const OrderList& orders)>;
    using HistoryBlock = std::function<void(const CursorPtr& cursor, const OrderList& orders)>;
    using PaymentList = QList<std::shared_ptr<VQTicketPayment>>;
    using TicketDetailsBlock = std::function<void(const QList<std::shared_ptr<VQItem>>& items, const QJsonValue& remark,
                                                  const std::optional<PaymentList>& payments)>;
    using StoresBlock = std::function<void(const QList<std::shared_ptr<VQNStore>>& stores)>;

    // Reopens paid tickets on the cloud, all under the signed-in cashier, the
    // time now and the remark. May be called from any thread.
    static void requestReverse(const OrderList& tickets, const QString& remark, VoidBlock successBlock,
                               FailureBlock failureBlock);
    // A member's cloud tickets as orders without lines (each given `member`);
    // the paged form sends the cursor when there is one and hands on the next.
    static void requestCustomerHistoryTickets(const QVariantMap& query, const CursorPtr& postBackParameter,
                                              const std::shared_ptr<VQMember>& member, HistoryPageBlock successBlock,
                                              FailureBlock failureBlock);
    static void requestCustomerHistoryTicketDetails(const QVariantMap& query, const CursorPtr& postBackParameter,
                                                    const std::shared_ptr<VQMember>& member, HistoryBlock successBlock,
                                                    FailureBlock failureBlock);
    // One cloud ticket's lines (with their local products when stored), its
    // remark as answered, and its payments (nullopt when the answer has none).
    static void requestCustomerTicketDetails(const QVariantMap& body, TicketDetailsBlock successBlock,
                                             FailureBlock failureBlock);
    // Sends a goods order to the head office; a failure is also shown.
    static void requestBooking(const std::shared_ptr<VQBooking>& booking, VoidBlock completionBlock,
                               FailureBlock failureBlock);
    // The chain's other enabled stores, in the cloud's order.
    static void requestStoresWithCompletionBlock(StoresBlock completionBlock, FailureBlock failureBlock);
    // ---- Online-order states (store API) ---------------------------------
    //
    // The answer's "result" holds the order's state ("state", handed on as
    // the cloud numbers it) and number ("orderNo"); a failure reads them from
    // the failed answer (nothing and 0 when it has none). The blocks of the
    // first five run on a worker thread, never on the main queue; nothing is
    // shown. A null order number leaves "orderNo" out of the body.

    using OrderStateBlock = std::function<void(std::int32_t state, const QString& orderNo)>;
    using OrderCompleteBlock = std::function<void(std::int32_t state, const QString& orderNo, bool isDirty)>;
    using OrderStateFailureBlock =
        std::function<void(const VQError& error, const QString& orderNo, std::int32_t state)>;
    using NoticeCompleteBlock = std::function<void(std::int32_t state, bool isDirty)>;

    static void requestNewOrderReceived(const QString& orderNo, OrderStateBlock completionBlock,
                                        OrderStateFailureBlock failureBlock);
    // A failed answer whose "Data" → "result" → "state" is 5 means the order
    // is accepted: the completion block gets 5 and the number found there.
    static void requestNewOrderComfirm(const QString& orderNo, OrderStateBlock completionBlock,
                                       OrderStateFailureBlock failureBlock);
    static void requestOrderShipping(const QString& orderNo, OrderStateBlock completionBlock,
                                     OrderStateFailureBlock failureBlock);
    static void requestOrderComplete(const QString& orderNo, OrderCompleteBlock completionBlock,
                                     OrderStateFailureBlock failureBlock);
    static void requestOrderCancel(const QString& orderNo, OrderStateBlock completionBlock,
                                   OrderStateFailureBlock failureBlock);
    // Under the indicator "处理中..."; blocks on the main queue.
    static void requestOrderCompleteWithOrderNotice(const std::shared_ptr<VQOrderNotice>& orderNotice,
                                                    NoticeCompleteBlock completionBlock, FailureBlock failureBlock);
    // The caller's body sent exactly as given; blocks on the main queue.
    static void requestOrderComplete(const QVariantMap& body, VoidBlock successBlock, FailureBlock failureBlock);

    // ---- Unfinished online-order polls -----------------------------------
    //
    // Both may be called from any thread; their blocks run on a worker thread
    // and nothing is shown.

    using ProductOrderList = QList<std::shared_ptr<VQProductOrder>>;
    using ThirdProductOrderList = QList<std::shared_ptr<VQThirdProductOrder>>;
    using UnCompleteOrdersBlock =
        std::function<void(const QString& nextQueryStartTime, const ProductOrderList& orders)>;
    using UnCompleteThirdOrdersBlock = std::function<void(const QString& maxTime, const ThirdProductOrderList& orders)>;
    // The store's own orders; "startTime" only when the record has one.
    static void requestUnCompleteOrders(const std::shared_ptr<VQProductOrderRequest>& request,
                                        UnCompleteOrdersBlock successBlock, FailureBlock failureBlock);
    // The partner chain's orders from the order service (VQAPISettings::
    // orderServiceBaseUrl), unsigned and outside the cloud's error policy;
    // sorted by "timestamp" and each given its detail as far as the detail
    // walk gets (a failed detail does not fail the poll).
    static void requestUnCompleteThirdOrders(const std::shared_ptr<VQProductThirdOrderRequest>& request,
                                             UnCompleteThirdOrdersBlock successBlock, FailureBlock failureBlock);

    // ---- Deliveries, meal notices and the online-order history -----------
    //
    // The delivery operations hand "data" on unchanged; a failure shows the
    // standard alert first.

    using ValueBlock = std::function<void(const QJsonValue& value)>;
    // A new "logisticsOrderUid" on every call; the cargo type only when the
    // cloud configuration 146 is 4.
    static void requestDeliveryByOrder(const std::shared_ptr<VQProductOrder>& order, ValueBlock successBlock,
                                       FailureBlock failureBlock);
    static void requestCancelDeliveryOrder(const std::shared_ptr<VQProductOrder>& order, std::int32_t cancelReasonId,
                                           const QString& cancelReason, ValueBlock successBlock,
                                           FailureBlock failureBlock);
    static void requestDeliveryCancelReasons(const std::shared_ptr<VQProductOrder>& order, ValueBlock successBlock,
                                             FailureBlock failureBlock);
    static void requestDeliveryDetailByOrder(const std::shared_ptr<VQProductOrder>& order, ValueBlock successBlock,
                                             FailureBlock failureBlock);
    // The order is not read: the platform is always "ShunFeng".
    static void requestSFCargoType(const std::shared_ptr<VQProductOrder>& order, ValueBlock successBlock,
                                   FailureBlock failureBlock);
    // Nothing shown.
    static void requestMessageMealNoticeWithOrderId(std::int64_t orderId, const QString& orderDetail,
                                                    const QString& remark, VoidBlock successBlock,
                                                    FailureBlock failureBlock);
    // One page of 100 orders from `startIndex`, after the last online-order
    // message stamp; the answer's "result" handed on. Sets the pipeline's
    // time-out to 30 s first.
    static void requestHistoryOrder(std::int64_t startIndex, ValueBlock successBlock, FailureBlock failureBlock);

    // ---- Group-buy and bargain write-off ---------------------------------
    //
    // A load refuses an order whose product this store lacks or whose state
    // forbids the write-off: the failure block gets an error with the
    // refusal's text (code 0, not from the server). Nothing is shown but the
    // indicator.

    using GroupOrderBlock = std::function<void(const std::shared_ptr<VQGroupOrderDetailModel>& order)>;
    static void requestLoadGroupOrderInfo(const QString& uid, GroupOrderBlock successBlock, FailureBlock failureBlock);
    static void requestLoadKJOrderInfo(const QString& uid, GroupOrderBlock successBlock, FailureBlock failureBlock);
    // Succeeds only on an answer "status" of "success" (in any case).
    static void requestVerificationGroupOrderInfo(const QString& uid, VoidBlock successBlock,
                                                  FailureBlock failureBlock);
    static void requestVerificationBargainOrderInfo(const QString& uid, VoidBlock successBlock,
                                                    FailureBlock failureBlock);

    // ---- Reservations with deposits --------------------------------------
    //
    // Under the indicator "处理中..." (not the count). A missing record (or,
    // for delete and completion, one without its uid or ticket uid) sends
    // nothing: the alert "数据格式不正确", then the failure block with that
    // text.

    using ReservationList = QList<std::shared_ptr<VQNReservationDeposit>>;
    using ReservationsBlock = std::function<void(const std::optional<ReservationList>& reservations)>;
    using ReservationCountsBlock =
        std::function<void(const std::optional<QList<std::shared_ptr<VQNReservationDepositCount>>>& counts)>;
    // Sent without its "ticketUid".
    static void requestAddReservationDeposit(const std::shared_ptr<VQNReservationDeposit>& reservation,
                                             VoidBlock successBlock, FailureBlock failureBlock);
    static void requestUpdateReservationDeposit(const std::shared_ptr<VQNReservationDeposit>& reservation,
                                                VoidBlock successBlock, FailureBlock failureBlock);
    static void requestDeleteReservationDeposit(const std::shared_ptr<VQNReservationDeposit>& reservation,
                                                VoidBlock successBlock, FailureBlock failureBlock);
    static void requestCompleteReservationDeposit(const std::shared_ptr<VQNReservationDeposit>& reservation,
                                                  VoidBlock successBlock, FailureBlock failureBlock);
    // nullopt when the answer has no "data".
    static void requestCountByDateReservationDepositWithBeginDate(const QString& beginDate, const QString& endDate,
                                                                  ReservationCountsBlock successBlock,
                                                                  FailureBlock failureBlock);
    // The reservations matching the record's values; nullopt when "data" is
    // missing or empty. Empty amounts read "0", an empty discount "100".
    static void requestQueryReservationDeposit(const std::shared_ptr<VQNReservationDeposit>& condition,
                                               ReservationsBlock successBlock, FailureBlock failureBlock);
    // ---- Stock documents: store lists, flow-in and discard ----------------

    // The chain's stores goods can come from, this store left out (by its
    // `userId`), in the cloud's order; no "data" gives none. Under the
    // indicator "正在获取门店数据...", nothing else shown.
    static void requestAllChainStoreInfosWithCompletionBlock(StoresBlock completionBlock, FailureBlock failureBlock);
    static void requestTransferStoreInfosWithCompletionBlock(StoresBlock completionBlock, FailureBlock failureBlock);
    // Goods taken into stock from another store (`storeAccount`) or bought
    // (null or empty account). Prices go as the cloud's texts: "buyPrice"
    // converted into the line's unit with two places at most, "sellPrice"
    // with six decimals.
    static void requestFlowInWithStoreAccount(const QString& storeAccount, std::int32_t confirmationRequired,
                                              const platform::Decimal& paid, const QString& remarks,
                                              const QList<std::shared_ptr<VQFlowIn>>& datas,
                                              VoidBlock completionBlock, FailureBlock failureBlock);
    // Goods written off under the signed-in cashier (none: the alert
    // "收银员数据异常", a local error of code 200, nothing sent). On success
    // each line's local stock is lowered before the completion block; a
    // failure shows "报损失败" and leaves the stock.
    static void requestDiscardWithDatas(const QList<std::shared_ptr<VQDiscardInventory>>& datas,
                                        const QString& remarks, VoidBlock completionBlock,
                                        FailureBlock failureBlock);
    // ---- Stock count and sold-out estimate -------------------------------
    //
    // Each shows its indicator and, on failure, the error's message before
    // the failure block. Quantities go in the product's base unit as exact
    // JSON numbers.

    // A stock count (type 3): "submitType" by the edition and the cashier's
    // rights (commit before submit).
    static void requestStocktakingAdd(std::int64_t type, const QList<std::shared_ptr<VQCount>>& datas,
                                      VoidBlock completionBlock, FailureBlock failureBlock);
    // A sold-out estimate (type 6): on success the local estimate table holds
    // exactly the sent lines (one transaction) before the completion block.
    static void requestStocktakingAdd(std::int64_t type, const QList<std::shared_ptr<VQAuditStockRecord>>& datas,
                                      VoidBlock completionBlock, FailureBlock failureBlock);
    static void requestEstimateProductStockWithDatas(const QList<std::shared_ptr<VQAuditStockRecord>>& datas,
                                                     VoidBlock completionBlock, FailureBlock failureBlock);
    // Puts the products back on normal sale; their local estimate rows go.
    static void requestUpdateCateSellStateToNomalWithProductUids(const QStringList& productUids,
                                                                 VoidBlock completionBlock,
                                                                 FailureBlock failureBlock);
    // ---- Stock flows and pass-product usage ------------------------------
    //
    // A failure hides the indicator, shows the error's message as a text
    // toast for one second, then reaches the failure block.

    using UsagePageBlock = std::function<void(std::int32_t currPage, std::int32_t totalSize, std::int32_t pageSize,
                                              const std::optional<QList<std::shared_ptr<VQPassproductUsage>>>& usages)>;
    using StockFlowsBlock = std::function<void(const std::optional<QList<std::shared_ptr<VQStockFlowInfo>>>& flows)>;
    static void requestPassprocutUsagePageWithCurrPage(std::int32_t currPage, std::int32_t pageSize,
                                                       std::int64_t customerPassProductId, UsagePageBlock successBlock,
                                                       FailureBlock failureBlock);
    // Pages of ten from `startOfSet`.
    static void requestStockFlowWithStartOfSet(std::int32_t startOfSet, const QString& startTime,
                                               const QString& excludeEndTime, StockFlowsBlock successBlock,
                                               FailureBlock failureBlock);
    static void requestHistoryStockflowWithStartOfSet(std::int32_t startOfSet, ValueBlock successBlock,
                                                      FailureBlock failureBlock);
    static void requestStockFlowStateWithSyncUids(const QVariantList& syncUids, ValueBlock successBlock,
                                                  FailureBlock failureBlock);

    // ---- The cashier's daily summary -------------------------------------

    // Under "正在获取日结数据..."; "data" handed on as it came. Dates only
    // when given; nothing shown on failure.
    static void requestDailySummaryGetWithStartDate(const QString& startDate, const QString& endDate,
                                                    ValueBlock successBlock, FailureBlock failureBlock);
    // The summary sent back under the signed-in cashier's uid (the caller's
    // map is not changed).
    static void requestDailySummaryAddWithStartDate(const QString& startDate, const QString& endDate,
                                                    const std::optional<QVariantMap>& data, VoidBlock successBlock,
                                                    FailureBlock failureBlock);
    // ---- Stock by product, birthdays, pass checks, default category ------
    //
    // Nothing shown but the default category's failure alert.

    using ProductStocksBlock = std::function<void(const std::optional<ProductStockList>& stocks)>;
    // The stock of the given products (no array: no "productUids" key). A
    // failed answer still carrying stocks hands them beside the error.
    static void requestProductStockByProductUids(const std::optional<QVariantList>& productUids,
                                                 ProductStocksBlock successBlock, UnPackFailureBlock failureBlock);
    // (current page, page size, total, the enabled members in the cloud's order).
    using BirthdayMembersBlock = std::function<void(std::int32_t currPage, std::int32_t pageSize,
                                                    std::int64_t totalSize, const MemberList& members)>;
    static void requestQueryBirthdayCustomersWithDays(std::int32_t days, std::int32_t currentPage,
                                                      std::int32_t pageSize, BirthdayMembersBlock successBlock,
                                                      FailureBlock failureBlock);
    static void requestQueryLunarBirthdayCustomersWithDays(std::int32_t days, std::int32_t currentPage,
                                                           std::int32_t pageSize, BirthdayMembersBlock successBlock,
                                                           FailureBlock failureBlock);
    using PassProductChecksBlock =
        std::function<void(const QList<std::shared_ptr<VQCustomerPassProductValidate>>& checks)>;
    // No uid to check asks nothing: a local error.
    static void validateCustomerPassproduct(std::int64_t customerUid, const QList<std::int64_t>& customerPassProductUids,
                                            PassProductChecksBlock successBlock, FailureBlock failureBlock);
    // The store's default member category; nullptr after a failure (shown).
    using MemberCategoryBlock = std::function<void(const std::shared_ptr<VQMemberCategory>& category)>;
    static void getCustomerDefaultCatetgoryWithCompletionBlock(MemberCategoryBlock completionBlock);

    // ---- Web-page sign-in token and message-centre notices ----------------

    // The token with which cloud web pages sign the cashier in: the answer's
    // top-level "result", handed on as it came (a null text when there is
    // none). The store account goes with the signed-in cashier's job number
    // and password (no cashier: the account alone). Under "获取Token中...";
    // nothing shown on failure. The token is never logged.
    using TokenBlock = std::function<void(const QString& token)>;
    static void requestOauthTokenWithCompletionBlock(TokenBlock completionBlock, FailureBlock failureBlock);
    // One page of the store's notices; the cursor of the page before (none
    // for the first) goes back as it came. The block gets (page size, 0 when
    // absent; the next cursor, nullptr when absent; the notices, an empty list
    // when absent). No store account set: the local error at once, nothing
    // sent. Nothing shown.
    using NotificationList = QList<std::shared_ptr<VQNNotifiCation>>;
    using NotificationsBlock = std::function<void(std::int32_t pageSize, const std::shared_ptr<VQPostBackParameter>& next,
                                                  const NotificationList& notifications)>;
    static void requestQueryNotifiCationsWithPostBackParameter(const std::shared_ptr<VQPostBackParameter>& postBackParameter,
                                                               NotificationsBlock successBlock,
                                                               FailureBlock failureBlock);

    // ---- Semi-finished production and suppliers ---------------------------
    //
    // A failure hides the indicator, shows the error's message and then
    // reaches the failure block.

    using SemiFinishedList = QList<std::shared_ptr<VQSemiFinishedProduct>>;
    using SemiFinishedBlock = std::function<void(const SemiFinishedList& records)>;
    // nullopt: nothing to produce (already shown), not a failed request.
    using ProduceConfigFailureBlock = std::function<void(const std::optional<VQError>& error)>;
    // The configuration entries whose semi-finished product is an enabled
    // local product, in the cloud's order, each with its product's full name
    // and a produce quantity of 0. None (or no "data"): the alert
    // "请到云端设置半成品", then the failure block with nullopt.
    static void queryProduceConfigWithCompletionBlock(SemiFinishedBlock completionBlock,
                                                      ProduceConfigFailureBlock failureBlock);
    // Reports what was produced, the records' forms in order.
    static void requestProduce(const QList<std::shared_ptr<VQSemiFinishedProductProduceItem>>& items,
                               VoidBlock completionBlock, FailureBlock failureBlock);
    // Asks for the store's suppliers; the answer is not read.
    static void requestGetSupplierWithCompletionBlock(VoidBlock completionBlock, FailureBlock failureBlock);
};
