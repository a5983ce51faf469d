#pragma once

#include "CartLineFixture.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "promotion/VQPromotionCacheOper.h"
#include "sale/VQNOperationModeControl.h"
#include "sale/cart/VQSummaryItem.h"
#include "sync/VQSyncHandler.h"

#include <QVariantMap>

#include <memory>

// The whole local schema as the launch creates it, on top of the cart-line
// tables; sale mode, stock not limiting sales, no promotions.
class EngineTest : public CartLineTest {
public:
    void SetUp() override
    {
        CartLineTest::SetUp();
        // In one transaction, as the launch does: one commit instead of one per statement.
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) { VQSyncHandler::createTablesWithDB(db); }));
        VQNOperationModeControl::setOperationMode(VQNOperationModeControl::kSaleMode);
        setStockBelowZero(0);
    }
    void TearDown() override
    {
        VQAppContext::setUserOption(nullptr);
        VQNOperationModeControl::setOperationMode(VQNOperationModeControl::kSaleMode);
        VQPromotionCacheOper::resetForTesting();
        platform::UserDefaults::standard().remove(QStringLiteral("CurrentProductInfoKey"));
        CartLineTest::TearDown();
    }

    static platform::Decimal dec(const char* text) { return platform::Decimal::fromString(QString::fromLatin1(text)); }

    static void setStockBelowZero(int value)
    {
        auto option = std::make_shared<VQUserOption>();
        option->stockBelowZero = value;
        VQAppContext::setUserOption(option);
    }

    // One cloud configuration row, replacing an earlier one of that number.
    static void setConfig(int number, const QString& value)
    {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `user_config` where `configTypeNumber`=?"), number));
        });
        ASSERT_TRUE(insertRow(QStringLiteral("user_config"),
                              {{QStringLiteral("configTypeNumber"), number}, {QStringLiteral("configValue"), value}}));
        VQUserConfigAssist::clearCache();
    }
    // Combos the cashier picks stay locked groups in the cart (dining, no
    // automatic matching); otherwise the old display.
    static void useNewComboDisplay(bool on)
    {
        setConfig(181, on ? QStringLiteral("0") : QStringLiteral("1"));
        VQNTradeVersionControl::setVersion(on ? 1 : 0);
    }

    // A catalogue product; `more` adds or replaces columns.
    static std::shared_ptr<VQProduct> addProduct(std::int64_t uid, const QString& price, QVariantMap more = {})
    {
        QVariantMap row{{QStringLiteral("uid"), QString::number(uid)},
                        {QStringLiteral("name"), QStringLiteral("商品%1").arg(uid)},
                        {QStringLiteral("code"), QStringLiteral("69%1").arg(uid)},
                        {QStringLiteral("selling_price"), price},
                        {QStringLiteral("buying_price"), QStringLiteral("1")},
                        {QStringLiteral("stock"), QStringLiteral("100")}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        EXPECT_TRUE(insertRow(QStringLiteral("product"), row));
        return VQProductDao::findByUid(uid);
    }

    // A tap on a product as the sale screens make it.
    static VQSummaryItem tap(const std::shared_ptr<VQProduct>& product, double quantity = 1, int discount = 100)
    {
        VQSummaryItem request;
        request.product = product;
        request.productUid = product->uid;
        request.quantity = quantity;
        request.discount = platform::Decimal(discount);
        return request;
    }
};
