#pragma once

#include "cartpanel/CartPanelFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProductLoader.h"
#include "core/database/VQOptionDao.h"
#include "devices/VQProcessBarcodeScales.h"
#include "platform/uikit/IndexPath.h"
#include "support/EventLoop.h"
#include "ui/fields/VQTextField.h"
#include "ui/search/VQNSearchView.h"

#include <QDir>
#include <QTest>

// The schema with a signed-in cashier (no stock-figure right unless granted),
// the retail edition, no scale label form and no real-time option row.
class PanelTest : public cartpaneltest::CartPanelTest {
public:
    void TearDown() override
    {
        VQProcessBarcodeScales::setBarcodeScalesForm(QString());
        (void)VQOptionDao::setOptionValue(QString(), QStringLiteral("vq_real_time_search"));
        VQNTradeVersionControl::setVersion(0);
        VQProductLoader::clear();
        cartpaneltest::CartPanelTest::TearDown();
    }

    static std::shared_ptr<VQProduct> product(std::int64_t uid, const QString& code, const QString& name,
                                              const QString& price = QStringLiteral("18.00"), QVariantMap more = {})
    {
        more.insert(QStringLiteral("code"), code);
        more.insert(QStringLiteral("name"), name);
        return addProduct(uid, price, more);
    }

    static void exec(const QString& sql, const QVariantList& args = {})
    {
        bool ok = false;
        VQDatabase::inDatabase([&](DBConnection& db) { ok = db.executeUpdate(sql, args); });
        ASSERT_TRUE(ok) << qPrintable(sql);
    }

    static void setRealTime(const char* value)
    {
        ASSERT_TRUE(VQOptionDao::setOptionValue(value ? QString::fromUtf8(value) : QString(),
                                                QStringLiteral("vq_real_time_search")));
    }

    // A pass product for `productUid` whose sale ended in 2024.
    static void expiredPass(std::int64_t productUid)
    {
        exec(QStringLiteral("insert into `pass_product`(`uid`,`productUid`,`price`,`enable`,`timeLimitType`,"
                            "`showInRShop`,`limitBeginDateTime`,`limitEndDateTime`) values('80',?,'30',1,2,'1',"
                            "'2024-01-01 00:00:00','2024-12-31 23:59:59')"),
             {QString::number(productUid)});
        exec(QStringLiteral("insert into `pass_product_promotion`(`uid`,`passProductUid`,`productUid`,`enable`) "
                            "values('90','80',?,1)"),
             {QString::number(productUid)});
        VQProductLoader::clear();
    }

    // Keys as a scanner sends them (no time between them) or as a person
    // types (0.2 s between keys on the platform clock).
    static void typeInto(VQNSearchView* view, const QString& text, bool scanned)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!scanned && i > 0)
                platform::Clock::advanceSeconds(0.2);
            QTest::keyClick(view->searchTextField, text.at(i).toLatin1());
            testsupport::processEvents();
        }
    }

    // Where screenshots for a reviewer go.
    static QString artifactPath(const QString& name)
    {
        QString dir = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
        if (dir.isEmpty())
            dir = QDir::temp().filePath(QStringLiteral("ledrix-test-artifacts"));
        QDir().mkpath(dir);
        return QDir(dir).filePath(name);
    }

    static QList<std::int64_t> uids(std::initializer_list<std::int64_t> list) { return QList<std::int64_t>(list); }
    static QList<std::int64_t> uidsOf(const QList<std::shared_ptr<VQProduct>>& products)
    {
        QList<std::int64_t> out;
        for (const auto& p : products)
            out << (p ? p->uid : -1);
        return out;
    }
};
