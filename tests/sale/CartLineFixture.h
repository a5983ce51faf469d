#pragma once

#include "SaleFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProductCustomerPriceDao.h"
#include "catalog/VQProductDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserConfigDao.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/foundation/UserDefaults.h"
#include "sale/cart/VQItem.h"
#include "staff/VQGuiderDao.h"

#include <QJsonObject>

// The sale tables plus the catalogue, customer prices, guiders and cloud
// configuration a cart line reads; Chinese interface, retail edition.
class CartLineTest : public SaleTest {
public:
    void SetUp() override
    {
        SaleTest::SetUp();
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
            ASSERT_TRUE(VQProductDao::createTableWithDB(db));
            ASSERT_TRUE(VQProductCustomerPriceDao::createTableWithDB(db));
            ASSERT_TRUE(VQGuiderDao::createTableWithDB(db));
            ASSERT_TRUE(VQUserConfigDao::createTableWithDB(db));
        }));
        VQUserConfigAssist::clearCache();
        VQInternationalControl::setUserlanguage(QStringLiteral("zh-Hans"));
        VQNTradeVersionControl::setVersion(0);
    }
    void TearDown() override
    {
        VQNTradeVersionControl::setVersion(0);
        VQNTradeVersionControl::waitForStoredVersion();
        VQUserConfigAssist::clearCache();
        SaleTest::TearDown();
    }

    static void setCustomerPrices(bool on)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("user_config"),
                              {{QStringLiteral("configTypeNumber"), 130},
                               {QStringLiteral("configValue"), on ? QStringLiteral("1") : QStringLiteral("0")}}));
        VQUserConfigAssist::clearCache();
    }

    // An attribute entry as the attribute choice writes it.
    static QJsonObject attribute(std::int64_t id, const QString& name, const QJsonValue& price)
    {
        return {{QStringLiteral("id"), static_cast<qint64>(id)},
                {QStringLiteral("packageUid"), 0},
                {QStringLiteral("group"), QStringLiteral("标签")},
                {QStringLiteral("name"), name},
                {QStringLiteral("price"), price}};
    }
};
