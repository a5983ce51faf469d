// The chosen-coupons list with its use counts, and the coupon details.
#include "members/VQNLocalCoupon.h"
#include "payment/popups/screens/VQNCouponOnPayController.h"
#include "payment/popups/screens/VQNCouponsOnPayCell.h"
#include "payment/popups/screens/VQNCouponsOnPayController.h"
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/TextField.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "support/ScriptedPrompts.h"
#include "ui/tables/VQNTableView.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace couponspopuptest {

using Kind = testsupport::ScriptedPrompts::Kind;

std::shared_ptr<VQNLocalCoupon> coupon(const char* code, int count, int most, int custom = 1)
{
    auto c = std::make_shared<VQNLocalCoupon>();
    c->name = QStringLiteral("满减券");
    c->code = QString::fromLatin1(code);
    c->userCount = count;
    c->stackableQuantity = most;
    c->enableCustomCode = custom;
    return c;
}

class CouponsPopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prompts = testsupport::ScriptedPrompts::install();
        VQPromotionCouponHelper::clearPromotionCoupons();
    }
    void TearDown() override
    {
        popup.reset();
        host.reset();
        VQPromotionCouponHelper::clearPromotionCoupons();
        platform::Prompts::install(nullptr);
    }

    void open(const VQPromotionCouponHelper::Coupons& chosen)
    {
        VQPromotionCouponHelper::setPromotionCouponList(chosen);
        // Shown under the pay screen's coupon field, which keeps the focus.
        popup.reset();
        host = std::make_unique<QWidget>();
        host->resize(400, 300);
        auto* couponField = new platform::ui::TextField(host.get());
        couponField->setGeometry(0, 0, 340, 40);
        popup = std::make_unique<VQNCouponsOnPayController>();
        popup->setRerunPromotionBlock([this] { ++reruns; });
        popup->view()->setParent(host.get());
        popup->view()->move(0, 40);
        host->show();
        couponField->becomeFirstResponder();
        QTest::qWait(1);
    }
    VQNCouponsOnPayCell* row(int i)
    {
        return qobject_cast<VQNCouponsOnPayCell*>(
            popup->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(i, 0)));
    }
    static QStringList chosenCodes()
    {
        QStringList codes;
        for (const auto& c : VQPromotionCouponHelper::getPromotionCouponList())
            codes << QStringLiteral("%1x%2").arg(c->code).arg(c->userCount);
        return codes;
    }
    int limitAlerts() const
    {
        int n = 0;
        for (const auto& a : prompts->requests(Kind::Alert)) {
            EXPECT_EQ(a.message, QStringLiteral("已达到优惠券最大可用数量"));
            EXPECT_EQ(a.buttons, QStringList{QStringLiteral("OK")});
            ++n;
        }
        return n;
    }

    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<VQNCouponsOnPayController> popup;
    int reruns = 0;
};

TEST_F(CouponsPopupTest, RowsShowCodesAndCounts)
{
    open({coupon("A1", 1, 1, 0), coupon("B2", 2, 3)});
    EXPECT_EQ(popup->tableView()->geometry(), QRect(1, 1, 338, 198));
    VQNCouponsOnPayCell* single = row(0);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->codeLabel->text(), QStringLiteral("A1"));
    EXPECT_EQ(single->userCountLabel->text(), QStringLiteral("X 1"));
    EXPECT_FALSE(single->addOrDelView->isVisible());
    VQNCouponsOnPayCell* custom = row(1);
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(custom->addOrDelView->isVisible());
    EXPECT_EQ(custom->numTextField->text(), QStringLiteral("2"));
    EXPECT_EQ(custom->height(), 50);
}

TEST_F(CouponsPopupTest, StepperKeepsCountsBetweenOneAndTheLimit)
{
    const struct {
        const char* name;
        int count;
        int most;
        const char* button;
        QStringList chosen; // after the tap
        int alerts;
        int reruns;
    } cases[] = {
        {"plus below the limit", 2, 3, "addButton", {"C9x3"}, 0, 1},
        {"plus at the limit", 3, 3, "addButton", {"C9x3"}, 1, 0},
        {"plus without a known limit", 1, -1, "addButton", {"C9x1"}, 1, 0},
        {"plus with a zero limit", 1, 0, "addButton", {"C9x1"}, 1, 0},
        {"minus above one", 2, 3, "delButton", {"C9x1"}, 0, 1},
        {"minus from one removes", 1, 3, "delButton", {}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts = testsupport::ScriptedPrompts::install();
        reruns = 0;
        open({coupon("C9", c.count, c.most)});
        auto* button = row(0)->findChild<QPushButton*>(QLatin1String(c.button));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(chosenCodes(), c.chosen);
        EXPECT_EQ(limitAlerts(), c.alerts);
        EXPECT_EQ(reruns, c.reruns);
        EXPECT_EQ(popup->coupons.size(), c.chosen.size());
    }
}

TEST_F(CouponsPopupTest, TypedCountsAreFilteredAndHeldToTheLimit)
{
    const struct {
        const char* typed;
        const char* shown;
        QStringList chosen;
        int alerts;
    } cases[] = {
        {"2", "2", {"C9x2"}, 0},
        {"3", "3", {"C9x3"}, 1}, // exactly the limit still alerts
        {"12345", "3", {"C9x3"}, 1}, // a fifth digit is refused, 1234 is above the limit
        {"a2.", "2", {"C9x2"}, 0},
        {"0", "0", {}, 0},
        {"", "", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompts = testsupport::ScriptedPrompts::install();
        reruns = 0;
        open({coupon("C9", 1, 3)});
        VQNCouponsOnPayCell* cell = row(0);
        platform::ui::TextField* field = cell->numTextField;
        field->becomeFirstResponder();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        if (QString::fromLatin1(c.typed) == QStringLiteral("12345")) {
            EXPECT_EQ(field->text(), QStringLiteral("1234"));
        }
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(chosenCodes(), c.chosen);
        EXPECT_EQ(limitAlerts(), c.alerts);
        EXPECT_EQ(reruns, 1);
        if (!c.chosen.isEmpty()) {
            EXPECT_EQ(row(0)->numTextField->text(), QString::fromLatin1(c.shown));
        }
    }
}

TEST_F(CouponsPopupTest, DeleteReloadsFromTheChosenCoupons)
{
    open({coupon("A1", 1, 1, 0), coupon("B2", 2, 3)});
    // Added elsewhere while the list shows.
    auto chosen = VQPromotionCouponHelper::getPromotionCouponList();
    chosen.append(coupon("D4", 1, 1, 0));
    VQPromotionCouponHelper::setPromotionCouponList(chosen);
    QTest::mouseClick(row(0)->deleteButton, Qt::LeftButton);
    EXPECT_EQ(chosenCodes(), (QStringList{QStringLiteral("B2x2"), QStringLiteral("D4x1")}));
    ASSERT_EQ(popup->coupons.size(), 2);
    EXPECT_EQ(row(1)->codeLabel->text(), QStringLiteral("D4"));
    EXPECT_EQ(reruns, 1);
}

TEST_F(CouponsPopupTest, DetailShowsTheDatesOnly)
{
    const struct {
        const char* start;
        const char* end;
        const char* shown;
    } cases[] = {
        {"2023-05-01 00:00:00", "2023-06-30 23:59:59", "2023-05-01 -- 2023-06-30"},
        {"2023-05-01.123", "2023-06-30T10:00:00.5", "2023-05-01 -- 2023-06-30"},
        {"2023-5-1", "", "2023-5-1 -- "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        VQNCouponOnPayController detail;
        detail.setPromotionCoupon(QJsonObject{{QStringLiteral("name"), QStringLiteral("满100减10")},
                                              {QStringLiteral("startDate"), QString::fromLatin1(c.start)},
                                              {QStringLiteral("endDate"), QString::fromLatin1(c.end)},
                                              {QStringLiteral("description"), QStringLiteral("满100可用")}});
        detail.view();
        EXPECT_EQ(detail.validDateLabel->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(detail.nameLabel->text(), QStringLiteral("满100减10"));
        EXPECT_TRUE(detail.companyLabel->text().isEmpty());
        EXPECT_EQ(detail.ruleLabel->text(), QStringLiteral("满100可用"));
        EXPECT_EQ(detail.validDateTitleLabel->text(), QStringLiteral("有效日期"));
        detail.refreshData(std::nullopt);
        EXPECT_TRUE(detail.nameLabel->text().isEmpty());
        EXPECT_TRUE(detail.validDateLabel->text().isEmpty());
    }
}

} // namespace couponspopuptest
