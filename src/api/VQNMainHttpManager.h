#pragma once

#include "api/VQError.h"
#include "api/VQParametersCoding.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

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
class VQSyncEntityKey;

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
};
