// The no-code product popup on a test host that applies the dining or the
// retail screen's rule: the right check before it opens, what the price field
// accepts, and the cart line a confirmed price becomes.
#include "EngineFixture.h"

#include "account/VQCashier.h"
#include "platform/uikit/TextField.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/screens/VQNoCodeProductHost.h"
#include "sale/cart/screens/VQNoCodeProductView.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"
#include "ui/keypads/VQNSmallDigitalKeyboardView.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>

namespace nocodeproducttest {

using Rule = VQNoCodeProductHost::InputRule;

class NoCodeProductTest : public EngineTest {
public:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine = std::make_unique<VQOrderManager>();
        prompts = testsupport::ScriptedPrompts::install();
        auto cashier = std::make_shared<VQCashier>();
        cashier->uid = 5;
        VQAppContext::setCashier(cashier);
        hostView.resize(1024, 768);
        hostView.show();
    }
    void TearDown() override
    {
        host.reset();
        engine.reset();
        VQAppContext::setCashier(nullptr);
        platform::Prompts::install(nullptr);
        EngineTest::TearDown();
    }

    // The host screen with its add path into the engine; opens the popup.
    VQNoCodeProductView* open(Rule rule)
    {
        host = std::make_unique<VQNoCodeProductHost>(&hostView, rule, [this](VQSummaryItem& request) {
            engine->actualAddToSalesListFromSummaryItem(request);
        });
        host->showNoCodeProductView();
        testsupport::processEvents();
        return host->noCodeProductView();
    }
    // Types as the keypad and the keyboard do: one character at a time, each asked.
    static void type(VQNoCodeProductView* view, const QString& text)
    {
        for (const QChar c : text)
            view->textField()->insertText(QString(c));
    }
    static void tapOK(VQNoCodeProductView* view)
    {
        QTest::mouseClick(view->sk1()->okButton(), Qt::LeftButton);
        testsupport::processEvents();
    }
    static qint64 productRows()
    {
        qint64 rows = -1;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(QStringLiteral("select count(*) from `product`"));
            if (rs && rs->next())
                rows = rs->longLongIntForColumnIndex(0);
        });
        return rows;
    }

    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    QWidget hostView;
    std::unique_ptr<VQOrderManager> engine;
    std::unique_ptr<VQNoCodeProductHost> host;
};

TEST_F(NoCodeProductTest, TheDiningRuleRefusesLongTextsLeadingPointsAndAThirdDecimal)
{
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"123456789", "12345678"}, {".5", "5"}, {"1.256", "1.25"}, {"1.2.3", "1.23"}, {"1a2", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        VQNoCodeProductView* view = open(Rule::Dining);
        ASSERT_NE(view, nullptr);
        type(view, QString::fromLatin1(c.typed));
        EXPECT_EQ(view->textField()->text(), QString::fromLatin1(c.kept));
        // Deleting is always allowed.
        EXPECT_TRUE(view->textField()->deleteBackward());
        QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
        testsupport::processEvents();
        EXPECT_EQ(host->noCodeProductView(), nullptr);
    }
    EXPECT_TRUE(engine->order->items.isEmpty()) << "cancel adds nothing";
}

TEST_F(NoCodeProductTest, OkAddsOneNoCodeLineAtThePriceWithoutWritingTheCatalogue)
{
    const qint64 rowsBefore = productRows();
    VQNoCodeProductView* view = open(Rule::Dining);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("无码商品"));
    EXPECT_EQ(view->textField()->placeholderText(), QStringLiteral("请输入无码商品价格"));
    for (QPushButton* key : {view->sk1()->d1Button(), view->sk1()->d2Button(), view->sk1()->dDotButton(),
                             view->sk1()->d5Button()})
        QTest::mouseClick(key, Qt::LeftButton);
    EXPECT_EQ(view->textField()->text(), QStringLiteral("12.5"));
    EXPECT_TRUE(view->sk1()->isVisible());

    QString dir = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
    if (dir.isEmpty())
        dir = QStringLiteral("test-artifacts");
    QDir().mkpath(dir);
    EXPECT_TRUE(hostView.grab().save(QDir(dir).filePath(QStringLiteral("no_code_product_popup.png"))));

    tapOK(view);
    EXPECT_EQ(host->noCodeProductView(), nullptr);
    ASSERT_EQ(engine->order->items.size(), 1);
    const auto line = engine->order->items.first();
    EXPECT_TRUE(line->isNoCodeProduct);
    EXPECT_EQ(line->quantity, 1);
    EXPECT_EQ(line->discount, platform::Decimal(100));
    EXPECT_EQ(line->productName, QStringLiteral("无码商品"));
    for (const auto& price : {line->productBuyingPrice, line->productSellingPrice, line->productMemberPrice})
        EXPECT_EQ(price, dec("12.5"));
    EXPECT_EQ(engine->order->netAmount, dec("12.5"));
    EXPECT_EQ(productRows(), rowsBefore);

    // The same price again is another product, so another line.
    view = open(Rule::Dining);
    type(view, QStringLiteral("12.5"));
    tapOK(view);
    ASSERT_EQ(engine->order->items.size(), 2);
    EXPECT_NE(engine->order->items.at(0)->productUid, engine->order->items.at(1)->productUid);
}

TEST_F(NoCodeProductTest, PricesThatAreNotAboveZeroAddNothing)
{
    struct Case {
        Rule rule;
        const char* typed;
    };
    for (const Case& c : {Case{Rule::Dining, "0"}, Case{Rule::Dining, ""}, Case{Rule::Retail, "-3"},
                          Case{Rule::Retail, "abc"}, Case{Rule::Retail, "0.00"}}) {
        SCOPED_TRACE(c.typed);
        VQNoCodeProductView* view = open(c.rule);
        ASSERT_NE(view, nullptr);
        type(view, QString::fromLatin1(c.typed));
        EXPECT_EQ(view->textField()->text(), QString::fromLatin1(c.typed)) << "typed as it stands";
        tapOK(view);
        EXPECT_EQ(host->noCodeProductView(), nullptr);
    }
    EXPECT_TRUE(engine->order->items.isEmpty());
}

TEST_F(NoCodeProductTest, WithoutASignedInCashierThePopupWaitsForACashierWhoMay)
{
    VQAppContext::setCashier(nullptr);
    EXPECT_EQ(open(Rule::Dining), nullptr);
    EXPECT_FALSE(prompts->requests().isEmpty()) << "the cashier is asked instead";
}

} // namespace nocodeproducttest
