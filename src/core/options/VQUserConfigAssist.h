#pragma once

#include "core/database/VQObject.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class DBConnection;
class VQLocalCategoryType;
class VQUserConfig;

namespace platform {
class DispatchQueue;
}

// Reader of the cloud configuration values (table `user_config`) with one
// cache entry per type number, so that flags read on every screen update and
// sale cost one query per type between two clears.
//
// Values are compared as exact texts: "1" on, "0" off, "2" a second mode; a
// missing row, a NULL value or a failed query reads as no value. An entry,
// "no value" included, stays until clearCache(): a row that reaches the table
// after its type was read is seen only after the next clear. A failed query
// is not kept: the next read asks the table again.
//
// Any thread may call any operation. The cache is touched only on the serial
// queue "UserConfigAssis". Lock order: a database block first, that queue
// second. The forms taking a connection are for use inside a database block;
// the others open a block of their own, or use the connection in hand when
// called from inside one.
class VQUserConfigAssist : public VQObject {
public:
    static VQUserConfigAssist& sharedInstance();

    // A copy of the row of the type, or nullptr; a miss reads with `db`.
    std::shared_ptr<VQUserConfig> configByConfigTypeNumber(std::int64_t configTypeNumber, DBConnection& db);
    std::shared_ptr<VQUserConfig> configByConfigTypeNumber(std::int64_t configTypeNumber);
    bool isConfigValueTrue(std::int64_t configTypeNumber, DBConnection& db);
    bool isConfigValueFalse(std::int64_t configTypeNumber, DBConnection& db);
    bool isConfigValueTrue(std::int64_t configTypeNumber);
    bool isConfigValueFalse(std::int64_t configTypeNumber);
    bool isConfigValueSecond(std::int64_t configTypeNumber);
    // The row exists and its value, read as a number, is greater than 5.
    bool isConfigNetOrderQueryTime(std::int64_t configTypeNumber);

    // The value text of the type's row, or a null text.
    static QString configValueByConfigTypeNumber(std::int64_t configTypeNumber);
    // Empties the cache, asynchronously on the cache queue: a read the same
    // thread starts afterwards sees the table.
    static void clearCache();
    // The JSON object held by type 1959 (partner platform parameters), or
    // nothing when there is no row, no value or no JSON object.
    static std::optional<QJsonObject> ZQVConfigParameter();
    // For a value beginning with "1": the value from its third character on
    // (empty, not null, when it is shorter); otherwise a null text.
    static QString getFiveBarCodeScale(std::int64_t configTypeNumber);
    // Sets `sort` of the elements named by the comma list of type 168 (each
    // position gives the sort; 2 also places category type 0) and answers
    // them ordered by `sort`; without a value the list comes back unchanged.
    static QList<std::shared_ptr<VQLocalCategoryType>>
    sortLocalCategoryTypes(QList<std::shared_ptr<VQLocalCategoryType>> localCategoryTypes);
    // Display name of a delivery logistics platform (type 146).
    static QString returnLogisticsPlatformName(std::int64_t platform);

    // --- The catalogue: one accessor per configuration the system reads. ---
    // "1" tests (false without a row).
    static bool isMemberQuotaRecharge();             // 101
    static bool isMoneyPayAuth();                    // 122
    static bool isAllChangeAndUnloading();           // 123
    static bool isNewPackAndUnpack();                // 126
    static bool canReverseOrderAfterHandover();      // 127
    static bool forbiddenLoginAtExceptionalSystemTime(); // 128
    static bool isProductCustomerPrice();            // 130
    static bool isServiceFeeTaxInclusive();          // 132
    static bool isSLSalePriceTaxInclusive();         // 133
    static bool isLackBalance();                     // 139
    static bool isNewGuideData();                    // 150
    static bool isNewGuideDataWithDB(DBConnection& db); // 150, inside a database block
    static bool isSelectShoppingCard();              // 174
    static bool hasEBAIConfig();                     // 208
    static bool isPollSync();                        // 506
    static bool isUseCouponFee();                    // 567
    static bool isNewPaymethod();                    // 601
    static bool isMemberQueryCustomer();             // 1001
    static bool isZQVVIPCard();                      // 1955
    // "0" tests (false without a row).
    static bool isNoRechargeGiftAmount();            // 104
    static bool isComboShallAutoMatch();             // 181: true switches automatic matching off
    static bool isNoChainStockInventoryQuery();      // 195
    static bool isFlowinGetAllChainStoreInfos();     // 1044
    static bool isRefuseToReceiveGoods();            // 1067
    static bool isHideType();                        // 1137
    // Chain-store permissions: allowed unless exactly "0" (true without a row).
    static bool isChainStoreEditProduct();           // 102
    static bool isChainStoreEditMember();            // 120
    static bool isChainStoreAddMember();             // 148
    static bool isChainStoreAddProduct();            // 163
    // 113, 115 or 501 is "1", or hasEBAIConfig().
    static bool isNetOrderQuery();
    // 123 is "2" (the second mode) or "1".
    static bool isChangeAndUnloading();
    // 502: the poll interval in seconds is set (greater than 5).
    static bool isSettingNetOrderQueryTime();
    // 502: the value text when greater than 5, otherwise a null text.
    static QString getNetOrderQueryConfigValue();
    // 159, read from the table on every call: the value's integer; 0 without a row.
    static std::int64_t getProductOrderAmountCalculateModel();
    // 602: seconds between payment-status queries, from milliseconds; 1 without
    // a row and never below 1, so the query can never spin.
    static std::int64_t getNewPaythodSettingQueryTimeConfigValue();
    // 1147: days the sales-order history reaches back, for 1 to 29; otherwise
    // 2147483647 (from 1 January 1970).
    static std::int64_t daysByAutoClearSalesOrders();

    VQUserConfigAssist(const VQUserConfigAssist&) = delete;
    VQUserConfigAssist& operator=(const VQUserConfigAssist&) = delete;

private:
    VQUserConfigAssist();

    // Entries by kind of accessor, so that a type read through two kinds of
    // accessor can never be answered with the other kind's entry. A null
    // pointer, an empty optional and a null text are the "no value" marker.
    QHash<std::int64_t, std::shared_ptr<const VQUserConfig>> rows_;
    QHash<std::int64_t, std::optional<QJsonObject>> jsonValues_;
    QHash<std::int64_t, QString> derivedTexts_;
    // Counts clears, so that a value read before a clear is not stored after it.
    std::uint64_t generation_ = 0;
    std::shared_ptr<platform::DispatchQueue> queue_;
};
