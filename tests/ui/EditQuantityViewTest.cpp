#include "QuantityTestSupport.h"

#include "account/VQCashier.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnit.h"
#include "core/options/VQAppContext.h"
#include "core/screens/VQViewManager.h"
#include "platform/dispatch/Clock.h"
#include "platform/uikit/ProgressHUD.h"
#include "platform/uikit/TextFieldDelegate.h"
#include "stock/VQAuditStockRecord.h"
#include "stock/VQBookingItem.h"
#include "stock/VQCount.h"
#include "stock/VQDiscardInventory.h"
#include "stock/VQDiscardReason.h"
#include "stock/VQFlowIn.h"
#include "support/ScriptedPrompts.h"
#include "ui/fields/VQTextField.h"
#include "ui/quantity/VQNDataSelectView.h"
#include "ui/quantity/VQNDataSelectViewCell.h"
#include "ui/quantity/VQNEditQuantityView.h"
#include "ui/tables/WELTableView.h"

namespace {

using platform::Decimal;
using Kind = testsupport::ScriptedPrompts::Kind;

constexpr qint64 kCola = 101;    // stock 12.50; units 个 (base), 箱 (request, stock-taking), 盒 (stock-taking)
constexpr qint64 kService = 102; // stock 0, carries no stock, no units
constexpr qint64 kTissue = 103;  // stock 0, no units
constexpr qint64 kCashier = 900;

// A refusing field delegate.
class Refuse : public platform::ui::TextFieldDelegate {
public:
    bool shouldChangeCharactersInRange(platform::ui::TextField*, int, int, const QString&) override { return false; }
};

class EditQuantityViewTest : public quantitytest::QuantityTest {
protected:
    void SetUp() override
    {
        quantitytest::QuantityTest::SetUp();
        product(kCola, "可乐", "12.50", 0);
        product(kService, "洗车", "0", 1);
        product(kTissue, "纸巾", "0", 0);
        unit(1, QStringLiteral("个"));
        unit(2, QStringLiteral("箱"));
        unit(3, QStringLiteral("盒"));
        exchange(kCola, 1, 1, 0);
        exchange(kCola, 2, 0, 1, 1);
        exchange(kCola, 3, 0, 0, 1);
        reason(7, QStringLiteral("过期"));
        reason(9, QStringLiteral("停用"), 0);
        reason(8, QStringLiteral("破损"));
        auto cashier = std::make_shared<VQCashier>();
        cashier->uid = kCashier;
        VQAppContext::setCashier(cashier);
        prompts = testsupport::ScriptedPrompts::install();
    }
    void TearDown() override
    {
        platform::Prompts::install(nullptr);
        VQAppContext::setCashier(nullptr);
        platform::Clock::setReal();
        quantitytest::QuantityTest::TearDown();
    }

    static void product(qint64 uid, const char* name, const char* stock, int noStock)
    {
        exec(QStringLiteral("insert into `product` (`uid`,`name`,`stock`,`noStock`,`enabled`) values (?,?,?,?,1)"),
             {QString::number(uid), QString::fromUtf8(name), QString::fromLatin1(stock), QString::number(noStock)});
    }
    static void grant(qint64 authID)
    {
        exec(QStringLiteral("insert into `cashier_auth`(`cashier_uid`,`auth_uid`,`auth_enable`) values(?,?,1)"),
             {QString::number(kCashier), QString::number(authID)});
    }
    static std::shared_ptr<VQProduct> find(qint64 uid) { return VQProductDao::findByUid(uid); }

    VQNEditQuantityView* open(const std::shared_ptr<VQObject>& obj, qint64 mode, double quantity = 1,
                              double buyPrice = 0)
    {
        auto* editor = VQViewManager::loadViewOfClass<VQNEditQuantityView>();
        EXPECT_NE(editor, nullptr);
        editor->setParent(&window);
        editor->move(100, 40);
        editor->show();
        editor->initViewWithObj(
            obj, quantity, buyPrice, mode,
            [this](const Decimal& q, const Decimal& second, const VQNEditQuantityView::ProductPtr& p,
                   const VQNEditQuantityView::UnitPtr& u, const VQNEditQuantityView::ReasonPtr& r) {
                log << QStringLiteral("ok %1 %2 %3 %4 %5")
                           .arg(q.stringValue(), second.stringValue())
                           .arg(p ? p->uid : 0)
                           .arg(u ? u->uid : 0)
                           .arg(r ? r->uid : 0);
            },
            [this](qint64 uid) { log << QStringLiteral("del %1").arg(uid); },
            [this](const Decimal& q, const VQNEditQuantityView::ProductPtr&, const VQNEditQuantityView::UnitPtr&,
                   const VQNEditQuantityView::ReasonPtr&) { log << QStringLiteral("restore %1").arg(q.stringValue()); },
            [this] { log << QStringLiteral("close"); });
        return editor;
    }
    static void press(VQNEditQuantityView* editor, const QString& caption)
    {
        for (const auto& key : editor->buttons) {
            if (key->text() == caption) {
                quantitytest::tap(key);
                return;
            }
        }
        ADD_FAILURE() << "no key " << caption.toStdString();
    }
    QStringList alerts() const
    {
        QStringList messages;
        for (const auto& request : prompts->requests(Kind::Alert))
            messages << request.message;
        return messages;
    }

    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    QStringList log;
};

TEST_F(EditQuantityViewTest, StockShowsOnlyWithTheOpenCountRight)
{
    for (const qint64 mode : {3, 4, 5, 6, 7, 8, 10}) {
        auto* editor = open(find(kCola), mode);
        EXPECT_EQ(editor->stockLabel->text(), QStringLiteral("原库存:***")) << mode;
        EXPECT_EQ(editor->titleLabel->text(), QStringLiteral("可乐"));
        delete editor;
    }
    grant(cashierauth::kShowStockFigures);
    auto* cola = open(find(kCola), 4);
    EXPECT_EQ(cola->stockLabel->text(), QStringLiteral("原库存:12.5"));
    auto* tissue = open(find(kTissue), 4);
    EXPECT_EQ(tissue->stockLabel->text(), QStringLiteral("原库存:0"));
}

TEST_F(EditQuantityViewTest, LineQuantitiesShowWithAtMostTwoPlaces)
{
    const std::pair<const char*, const char*> cases[] = {{"0", "0"}, {"2.000", "2"}, {"1.234", "1.23"}};
    for (const auto& [stored, shown] : cases) {
        auto line = std::make_shared<VQCount>();
        line->product = find(kTissue);
        line->actualStock = Decimal::fromString(QString::fromLatin1(stored));
        auto* editor = open(line, 3);
        EXPECT_EQ(editor->quantityTextField->text(), QString::fromLatin1(shown));
        delete editor;
    }
}

TEST_F(EditQuantityViewTest, LayoutPerMode)
{
    grant(cashierauth::kShowPurchasePriceAndProfit);
    struct Case {
        qint64 mode;
        const char* quantityTitle;
        const char* rowTitle;
        const char* rowText;
        bool secondButton;
        bool twoFields;
    };
    const Case cases[] = {
        {3, "数量", "单位", "盒", false, false},     {4, "数量", "单位", "箱", false, false},
        {5, "数量", "单位", "箱", false, false},     {6, "预设库存", "单位", "箱", false, false},
        {7, "数量", "单位", "箱", false, false},     {8, "数量", "原因", "过期", false, false},
        {10, "数量", "单位", "箱", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto* editor = open(find(kCola), c.mode);
        EXPECT_EQ(editor->quantityTitleLabel->text(), QString::fromUtf8(c.quantityTitle));
        EXPECT_EQ(editor->reasonTitleLabel->text(), QString::fromUtf8(c.rowTitle));
        EXPECT_EQ(editor->reasonLabel->text(), QString::fromUtf8(c.rowText));
        EXPECT_TRUE(editor->reasonView->isVisible());
        EXPECT_EQ(editor->restoreView->isVisible(), c.secondButton);
        EXPECT_EQ(editor->quantityAndGiftBgView->isVisible(), c.twoFields);
        if (c.secondButton) {
            EXPECT_EQ(editor->restoreButton->text(), QStringLiteral("删除"));
            EXPECT_EQ(editor->giftQuantityTitleLabel->text(), QStringLiteral("进货价"));
            EXPECT_EQ(editor->isTextFieldFirstResponder(), editor->quantityAndGiftTextField);
        } else {
            // The OK button takes both button places.
            EXPECT_EQ(editor->okButton->height(), editor->bottomView->height());
            EXPECT_EQ(editor->okView->y(), 0);
            EXPECT_EQ(editor->isTextFieldFirstResponder(), editor->quantityTextField);
        }
        if (c.mode == 10)
            quantitytest::saveScreenshot(editor, QStringLiteral("edit_quantity_purchasing.png"));
        delete editor;
    }
    // Purchasing without the purchase-price right: one field, the button still there.
    exec(QStringLiteral("delete from `cashier_auth`"));
    auto* editor = open(find(kCola), 10);
    EXPECT_FALSE(editor->quantityAndGiftBgView->isVisible());
    EXPECT_TRUE(editor->quantityView->isVisible());
    EXPECT_TRUE(editor->restoreView->isVisible());
}

TEST_F(EditQuantityViewTest, StockCountKeepsTheLaterStockTakingUnit)
{
    auto line = std::make_shared<VQCount>();
    line->product = find(kCola);
    line->actualStock = Decimal(4);
    line->productUnitUid = 1; // the line named the base unit
    auto* editor = open(line, 3);
    EXPECT_EQ(editor->reasonLabel->text(), QStringLiteral("盒"));
    ASSERT_TRUE(editor->productUnit);
    EXPECT_EQ(editor->productUnit->uid, 3);
    quantitytest::tap(editor->reasonView);
    EXPECT_EQ(editor->dataSelectView, nullptr) << "a single unit offers no choice";
    quantitytest::tap(editor->okButton);
    EXPECT_EQ(log, QStringList{"ok 4 0 101 3 0"});
}

TEST_F(EditQuantityViewTest, UnitListHangsUnderTheMiddleViewAndToggles)
{
    auto* editor = open(find(kCola), 4);
    quantitytest::tap(editor->reasonView);
    ASSERT_NE(editor->dataSelectView, nullptr);
    const QRect content = editor->contentView->geometry();
    EXPECT_EQ(editor->dataSelectView->geometry(),
              QRect(content.x() + editor->reasonView->x(),
                    content.y() + editor->middleView->y() + editor->middleView->height(), editor->reasonView->width(),
                    300));
    EXPECT_EQ(editor->dataSelectView->tableView->numberOfRowsInSection(0), 3);
    EXPECT_FALSE(editor->dataSelectView->tableView->indexPathForSelectedRow()) << "the line object selects nothing";
    quantitytest::tap(editor->reasonView);
    EXPECT_EQ(editor->dataSelectView, nullptr);
}

TEST_F(EditQuantityViewTest, ProductWithoutUnitsHasNoUnitRow)
{
    auto* editor = open(find(kTissue), 4);
    EXPECT_FALSE(editor->reasonView->isVisible());
    const QPointF panel = QRectF(editor->quantityView->geometry()).center();
    EXPECT_NEAR(panel.x(), editor->middleView->width() / 2.0, 0.5);
    EXPECT_NEAR(panel.y(), editor->middleView->height() / 2.0, 0.5);
    EXPECT_EQ(editor->productUnit, nullptr);
    quantitytest::tap(editor->okButton);
    EXPECT_EQ(log, QStringList{"ok 1 0 103 0 0"});
}

TEST_F(EditQuantityViewTest, PresetStockOfAProductWithoutStockCannotBeTyped)
{
    auto line = std::make_shared<VQAuditStockRecord>();
    line->product = find(kService);
    line->auditStock = Decimal(4);
    auto* editor = open(line, 6);
    EXPECT_EQ(editor->quantityTitleLabel->text(), QStringLiteral("预设库存"));
    EXPECT_FALSE(editor->quantityTextField->isEnabled());
    EXPECT_EQ(editor->isTextFieldFirstResponder(), nullptr);
    press(editor, QStringLiteral("5"));
    quantitytest::tap(editor->delForSmallDigitalKeyboardButton);
    EXPECT_EQ(editor->quantityTextField->text(), QStringLiteral("4"));
    quantitytest::tap(editor->okButton);
    EXPECT_EQ(log, QStringList{"ok 4 0 102 0 0"});
}

TEST_F(EditQuantityViewTest, DiscardReasonPickedFromTheListReachesOk)
{
    auto* editor = open(find(kCola), 8);
    EXPECT_EQ(editor->reasonLabel->text(), QStringLiteral("过期"));
    quantitytest::tap(editor->reasonView);
    ASSERT_NE(editor->dataSelectView, nullptr);
    auto* table = editor->dataSelectView->tableView.data();
    ASSERT_EQ(table->numberOfRowsInSection(0), 2) << "the disabled reason is not offered";
    quantitytest::saveScreenshot(editor, QStringLiteral("edit_quantity_discard_reasons.png"));
    quantitytest::tap(table->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(1, 0)));
    EXPECT_EQ(editor->dataSelectView, nullptr);
    EXPECT_EQ(editor->reasonLabel->text(), QStringLiteral("破损"));
    quantitytest::tap(editor->okButton);
    EXPECT_EQ(log, QStringList{"ok 1 0 101 0 8"});
}

TEST_F(EditQuantityViewTest, DiscardLineOfAGoneProductStillTakesAReason)
{
    auto line = std::make_shared<VQDiscardInventory>();
    line->productUid = 555;
    line->quantity = Decimal(2);
    line->reasonUid = 9; // disabled: the first enabled reason applies
    auto* editor = open(line, 8);
    EXPECT_EQ(editor->titleLabel->text(), QString());
    EXPECT_EQ(editor->productUid, 0);
    EXPECT_EQ(editor->reasonLabel->text(), QStringLiteral("过期"));
    quantitytest::tap(editor->okButton);
    EXPECT_EQ(log, QStringList{"ok 2 0 0 0 7"});
}

TEST_F(EditQuantityViewTest, KeypadTypesIntoTheFocusedFieldThroughItsDelegate)
{
    auto* editor = open(find(kCola), 7, 12);
    EXPECT_EQ(editor->quantityTextField->text(), QStringLiteral("12"));
    press(editor, QStringLiteral("5"));
    EXPECT_EQ(editor->quantityTextField->text(), QStringLiteral("125"));
    quantitytest::tap(editor->delForSmallDigitalKeyboardButton);
    EXPECT_EQ(editor->quantityTextField->text(), QStringLiteral("12"));

    Refuse refuse;
    editor->quantityTextField->setDelegate(&refuse);
    press(editor, QStringLiteral("7"));
    EXPECT_EQ(editor->quantityTextField->text(), QStringLiteral("12"));
    editor->quantityTextField->setDelegate(nullptr);

    editor->quantityTextField->resignFirstResponder();
    EXPECT_EQ(editor->isTextFieldFirstResponder(), nullptr);
    press(editor, QStringLiteral("7"));
    quantitytest::tap(editor->delForSmallDigitalKeyboardButton);
    EXPECT_EQ(editor->quantityTextField->text(), QStringLiteral("12"));
}

TEST_F(EditQuantityViewTest, OkChecksWhatWasTyped)
{
    grant(cashierauth::kShowPurchasePriceAndProfit);
    struct Case {
        qint64 mode;
        const char* quantity; // into the field OK reads
        const char* price;    // mode 10 only
        const char* alert;    // expected alert, or none
        const char* result;   // expected callback, or none
    };
    const Case cases[] = {
        {4, "", nullptr, "数量错误，请重试", nullptr},
        {4, "abc", nullptr, "数量错误，请重试", nullptr},
        {10, "", "", "金额错误，请重试", nullptr},
        {10, "3", "x", "金额错误，请重试", nullptr},
        {3, "0", nullptr, nullptr, "ok 0 0 101 3 0"},
        {7, "2.5", nullptr, nullptr, "ok 2.5 0 101 2 0"},
        {8, "-1", nullptr, nullptr, "ok -1 0 101 0 7"},
        {10, "3", "4.125", nullptr, "ok 3 4.125 101 2 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.quantity);
        log.clear();
        const qsizetype before = alerts().size();
        auto* editor = open(find(kCola), c.mode);
        VQTextField* field = c.mode == 10 ? editor->quantityAndGiftTextField : editor->quantityTextField;
        field->setText(QString::fromUtf8(c.quantity));
        if (c.price)
            editor->giftQuantityTextField->setText(QString::fromUtf8(c.price));
        quantitytest::tap(editor->okButton);
        const QStringList shown = alerts().mid(before);
        EXPECT_EQ(shown, c.alert ? QStringList{QString::fromUtf8(c.alert)} : QStringList{});
        EXPECT_EQ(log, c.result ? QStringList{QString::fromUtf8(c.result)} : QStringList{});
        EXPECT_EQ(field->text(), QString::fromUtf8(c.quantity)) << "the editor keeps its texts";
        delete editor;
    }
}

TEST_F(EditQuantityViewTest, PurchasingZeroShowsTheNoticeForOneSecond)
{
    platform::Clock::setManual(QDateTime::currentDateTime());
    auto* editor = open(find(kCola), 10, 0, 2);
    EXPECT_EQ(editor->quantityTextField->text(), QStringLiteral("0"));
    quantitytest::tap(editor->okButton);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(alerts().isEmpty());
    auto notices = window.findChildren<platform::ui::ProgressHUD*>();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first()->labelText(), QStringLiteral("数量错误，请重试"));
    QPointer<platform::ui::ProgressHUD> notice(notices.first());
    platform::Clock::advanceSeconds(0.5);
    QTest::qWait(50);
    EXPECT_FALSE(notice->isHiding());
    platform::Clock::advanceSeconds(0.6);
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice && notice->isHiding(); }, 3000)) << "hides after a second";
    platform::Clock::advanceSeconds(platform::ui::ProgressHUD::FadeSeconds + 0.1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice.isNull(); }, 3000)) << "removed once hidden";
}

TEST_F(EditQuantityViewTest, SecondButtonAndCloseRunOnlyTheirCallbacks)
{
    // Without the purchase-price right the line's price is handed on.
    auto line = std::make_shared<VQFlowIn>();
    line->product = find(kCola);
    line->updateStock = Decimal(2);
    line->buyPrice = Decimal::fromString(QStringLiteral("3.5"));
    line->productUnitUid = 1;
    auto* editor = open(line, 10);
    EXPECT_EQ(editor->giftQuantityTextField->text(), QStringLiteral("3.5"));
    quantitytest::tap(editor->restoreButton);
    quantitytest::tap(editor->closeButton);
    quantitytest::tap(editor->okButton);
    EXPECT_EQ(log, (QStringList{"del 101", "close", "ok 2 3.5 101 1 0"}));

    // Nothing runs without the callback.
    editor->okBlockForEditQuantityView = nullptr;
    editor->quantityTextField->setText(QString());
    quantitytest::tap(editor->okButton);
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(EditQuantityViewTest, GoodsOrderLineKeepsItsUnit)
{
    auto line = std::make_shared<VQBookingItem>();
    line->product = find(kCola);
    line->quantity = Decimal::fromString(QStringLiteral("1.5"));
    line->productUnitUid = 3;
    auto* editor = open(line, 7);
    EXPECT_EQ(editor->reasonLabel->text(), QStringLiteral("盒"));
    quantitytest::tap(editor->okButton);
    EXPECT_EQ(log, QStringList{"ok 1.5 0 101 3 0"});
}

} // namespace
