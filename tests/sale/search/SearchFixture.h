#pragma once

#include "EngineFixture.h"

#include "devices/VQProcessBarcodeScales.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "sale/search/VQSearchProductsControl.h"

#include <QList>

// The launch's schema with a small catalogue written row by row; retail
// edition, sale mode, no scale label form.
class SearchTest : public EngineTest {
public:
    void TearDown() override
    {
        VQProcessBarcodeScales::setBarcodeScalesForm(QString());
        VQModeStatusHelper::setModeStatus(0);
        EngineTest::TearDown();
    }

    static std::shared_ptr<VQProduct> product(std::int64_t uid, const QString& code, const QString& name,
                                              const QString& price = QStringLiteral("18.00"), QVariantMap more = {})
    {
        more.insert(QStringLiteral("code"), code);
        more.insert(QStringLiteral("name"), name);
        return addProduct(uid, price, more);
    }
    static void hideProduct(std::int64_t uid)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("product_option"),
                              {{QStringLiteral("productUid"), QString::number(uid)}, {QStringLiteral("hideFromEShop"), 1}}));
    }
    static void extBarcode(std::int64_t productUid, const QString& code)
    {
        static int next = 1;
        ASSERT_TRUE(insertRow(QStringLiteral("productExtBarcodes"),
                              {{QStringLiteral("uid"), QString::number(next++)},
                               {QStringLiteral("productUid"), QString::number(productUid)},
                               {QStringLiteral("extBarcode"), code}}));
    }

    // What the completion block received, and how often.
    struct Answer {
        int calls = 0;
        std::optional<QList<std::int64_t>> list;
        std::shared_ptr<VQProduct> product;
        std::shared_ptr<VQSummaryItem> request;
        bool nothing() const { return !list && !product && !request; }
    };
    static Answer search(const QString& keyword)
    {
        Answer answer;
        VQSearchProductsControl::searchProductsWithKeywords(
            keyword, [&](const std::optional<VQSearchProductsControl::Products>& products,
                         const std::shared_ptr<VQObject>& result) {
                ++answer.calls;
                if (products) {
                    answer.list.emplace();
                    for (const auto& p : *products)
                        answer.list->append(p->uid);
                }
                answer.product = std::dynamic_pointer_cast<VQProduct>(result);
                answer.request = std::dynamic_pointer_cast<VQSummaryItem>(result);
            });
        return answer;
    }
    static QList<std::int64_t> uids(std::initializer_list<std::int64_t> list) { return QList<std::int64_t>(list); }
};
