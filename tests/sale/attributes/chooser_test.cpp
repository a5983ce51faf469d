// The attribute chooser: its package blocks, the tap rule of each package
// type, defaults and preselection, sold-out attributes, the required check
// and the add request made on OK.
#include "AttributeFixture.h"

#include "catalog/VQCurrentProductManager.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "platform/uikit/ScrollView.h"
#include "platform/uikit/StyleClass.h"

#include <QJsonValue>
#include <QPushButton>
#include <QRect>
#include <QSizeF>

namespace choosertest {

using ChooserTest = AttributeTest;
using Uids = QList<std::int64_t>;

TEST_F(ChooserTest, PackageBlocksAreTitledAndLaidOutThreeButtonsToARow)
{
    package(10, QStringLiteral("Size"), 1, 1);
    package(20, QStringLiteral("Sugar"), 2, 2);
    package(30, QStringLiteral("Ice"), 3, 3);
    package(40, QStringLiteral("Cup"), 4, 4);
    package(50, QStringLiteral("Odd"), 0, 5);
    package(60, QStringLiteral("Empty"), 4, 6); // holds none of the product's attributes
    option(101, 1, 10, true);
    option(102, 1, 10, true);
    for (std::int64_t uid = 103; uid <= 107; ++uid)
        option(uid, 1, 10);
    option(201, 1, 20, false, QStringLiteral("2.50"), QStringLiteral("Pearl"));
    option(202, 1, 20, false, QStringLiteral("0"), QStringLiteral("Plain"));
    option(301, 1, 30);
    option(401, 1, 40);
    option(501, 1, 50);

    auto* view = open(product(1, QStringLiteral("18.50")));
    ASSERT_NE(view, nullptr);
    const QString sign = VQCurrentLocaleControl::getMoneySign();
    EXPECT_EQ(view->productNameLabel()->text(), QStringLiteral("Tea ") + sign + QStringLiteral("18.5"));
    EXPECT_EQ(view->cancelButton()->text(), QStringLiteral("取消"));
    EXPECT_EQ(view->okButton()->text(), QStringLiteral("确定"));

    EXPECT_EQ(titles(view), (QStringList{QStringLiteral("Size 多选"), QStringLiteral("Sugar 单选"),
                                         QStringLiteral("Ice 多选【必选】"), QStringLiteral("Cup 单选【必选】"),
                                         QStringLiteral("Odd")}));

    // Defaults first, each put in front of the earlier ones.
    Uids order;
    for (VQAttributeButton* b : buttons(view, 10))
        order << b->productAttribute->uid;
    EXPECT_EQ(order, (Uids{102, 101, 103, 104, 105, 106, 107}));
    EXPECT_EQ(button(view, 102)->geometry(), QRect(23, 45, 120, 40));
    EXPECT_EQ(button(view, 103)->geometry(), QRect(309, 45, 120, 40));
    EXPECT_EQ(button(view, 107)->geometry(), QRect(23, 145, 120, 40));
    // Seven buttons take three rows: the next title row lies at 195.
    const auto rows = view->scrollView()->contentView()->findChildren<QLabel*>(QStringLiteral("packageTitleLabel"));
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0]->parentWidget()->geometry(), QRect(0, 0, 452, 30));
    EXPECT_EQ(rows[1]->parentWidget()->geometry().y(), 195);
    EXPECT_EQ(button(view, 201)->geometry(), QRect(23, 195 + 45, 120, 40));
    EXPECT_EQ(view->scrollView()->contentSize(), QSizeF(452, 195 + 4 * 95));

    EXPECT_EQ(button(view, 201)->text(), QStringLiteral("Pearl") + sign + QStringLiteral("2.5"));
    EXPECT_EQ(button(view, 202)->text(), QStringLiteral("Plain"));
    EXPECT_EQ(selection(view), (Uids{102, 101}));
    EXPECT_TRUE(platform::ui::hasStyleClass(button(view, 101), view->attributeButtonSelectedStyle));
    EXPECT_TRUE(platform::ui::hasStyleClass(button(view, 103), view->attributeButtonNormalStyle));
}

TEST_F(ChooserTest, EachPackageTypeAppliesItsOwnTapRule)
{
    struct Case {
        int type;
        bool firstIsDefault;
        QList<int> taps; // attribute 1, 2 or 3 of the package
        QList<int> selected;
    };
    const Case cases[] = {
        {1, false, {1, 2, 1}, {2}},
        {1, true, {1}, {}}, // a default of an optional package can be removed
        {2, false, {1}, {1}},
        {2, false, {1, 2}, {2}},
        {2, false, {1, 2, 2}, {}}, // tapping the chosen one leaves the package empty
        {3, false, {1, 1}, {1}},   // the only chosen one stays
        {3, false, {1, 2, 1}, {2}},
        {3, false, {1, 2, 2}, {1}},
        {4, true, {1}, {1}}, // a required single choice cannot be emptied
        {4, true, {2}, {2}},
        {4, false, {1, 3, 3}, {3}},
        {0, false, {1, 2}, {}},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i);
        const std::int64_t productUid = 1000 + i;
        const std::int64_t packageUid = 100 + i;
        const auto attributeUid = [i](int k) { return static_cast<std::int64_t>((i + 1) * 10 + k); };
        package(packageUid, QStringLiteral("P%1").arg(i), c.type);
        for (int k = 1; k <= 3; ++k)
            option(attributeUid(k), productUid, packageUid, k == 1 && c.firstIsDefault);

        auto* view = open(product(productUid));
        ASSERT_NE(view, nullptr);
        for (const int k : c.taps)
            tap(view, attributeUid(k));
        Uids expected;
        for (const int k : c.selected)
            expected << attributeUid(k);
        EXPECT_EQ(selection(view), expected);
        for (int k = 1; k <= 3; ++k) {
            VQAttributeButton* b = button(view, attributeUid(k));
            const bool chosen = expected.contains(attributeUid(k));
            EXPECT_EQ(b->isSelectStatus, chosen) << k;
            EXPECT_TRUE(platform::ui::hasStyleClass(
                b, chosen ? view->attributeButtonSelectedStyle : view->attributeButtonNormalStyle))
                << k;
        }
        QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
        testsupport::processEvents();
        ++i;
    }
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(ChooserTest, DefaultsApplyOncePerOpeningAndSurviveRebuilds)
{
    package(10, QStringLiteral("Toppings"), 1);
    package(20, QStringLiteral("Sugar"), 3);
    option(11, 1, 10, true);
    option(12, 1, 10);
    option(21, 1, 20, true);
    option(22, 1, 20);

    auto* view = open(product(1));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(selection(view), (Uids{11, 21}));
    tap(view, 11); // removes an optional default
    tap(view, 22);
    tap(view, 21); // a required default, removable once another is chosen
    EXPECT_EQ(selection(view), (Uids{22}));

    // A layout pass loads fresh rows: the removed defaults stay removed.
    view->resize(view->size());
    view->initRemarks();
    settle(view);
    EXPECT_EQ(selection(view), (Uids{22}));
    EXPECT_FALSE(button(view, 11)->isSelectStatus);
    EXPECT_FALSE(button(view, 21)->isSelectStatus);
    EXPECT_TRUE(button(view, 22)->isSelectStatus);
    QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
    testsupport::processEvents();

    // A new opening applies them again.
    view = open(product(1));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(selection(view), (Uids{11, 21}));
}

TEST_F(ChooserTest, PreselectionFollowsTheListAndIgnoresUnknownIds)
{
    package(10, QStringLiteral("Toppings"), 1);
    option(1, 1, 10);
    option(2, 1, 10);
    option(3, 1, 10);

    auto* view = open(product(1), QList<QJsonObject>{{{QStringLiteral("id"), QStringLiteral("3")}},
                                                     {{QStringLiteral("id"), 999}},
                                                     {{QStringLiteral("id"), 1}}});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(selection(view), (Uids{3, 1}));
    EXPECT_TRUE(button(view, 3)->isSelectStatus);
    EXPECT_FALSE(button(view, 2)->isSelectStatus);
    QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
    testsupport::processEvents();

    view = open(product(1), QList<QJsonObject>{{{QStringLiteral("id"), 7}}, {{QStringLiteral("id"), QStringLiteral("x")}}});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(selection(view).isEmpty());
}

TEST_F(ChooserTest, SoldOutAttributesAreShownDisabledAndNeverHandedOn)
{
    package(10, QStringLiteral("Cup"), 4);
    package(20, QStringLiteral("Toppings"), 1);
    option(11, 1, 10, true); // the default, sold out
    option(12, 1, 10);
    option(21, 1, 20);       // preselected by the opener, sold out
    soldOut(11, 500);
    soldOut(21, 501);

    auto* view = open(product(1), QList<QJsonObject>{{{QStringLiteral("id"), 21}}});
    ASSERT_NE(view, nullptr);
    for (const std::int64_t uid : {11, 21}) {
        VQAttributeButton* b = button(view, uid);
        EXPECT_FALSE(b->isEnabled()) << uid;
        EXPECT_FALSE(b->isSelectStatus) << uid;
        EXPECT_TRUE(platform::ui::hasStyleClass(b, view->attributeButtonDisSelectedStyle)) << uid;
    }
    EXPECT_TRUE(selection(view).isEmpty());
    view->touchUpInsideForButton(button(view, 11));
    EXPECT_TRUE(selection(view).isEmpty());

    tap(view, 12);
    // The other buttons of the package go back to normal, the sold-out one keeps its look.
    EXPECT_TRUE(platform::ui::hasStyleClass(button(view, 11), view->attributeButtonDisSelectedStyle));
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    ASSERT_EQ(results.size(), 1);
    ASSERT_TRUE(results[0]->existingRemarks.has_value());
    ASSERT_EQ(results[0]->existingRemarks->size(), 1);
    EXPECT_EQ(results[0]->existingRemarks->at(0).value(QStringLiteral("id")).toInteger(), 12);
}

TEST_F(ChooserTest, OKRefusesMissingRequiredPackagesThenHandsTheChoiceInSelectionOrder)
{
    package(10, QStringLiteral("Sugar"), 3, 1);
    package(20, QStringLiteral("Cup"), 4, 2);
    package(30, QStringLiteral("Toppings"), 1, 3);
    option(11, 7, 10);
    option(12, 7, 10);
    option(21, 7, 20);
    option(31, 7, 30, false, QStringLiteral("2.50"), QStringLiteral("Pearl"));
    VQCurrentProductManager::setCurrentProductHasPrice(7, QStringLiteral("12.5"));

    auto* view = open(product(7));
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    testsupport::processEvents();
    const auto alerts = prompts->requests(testsupport::ScriptedPrompts::Kind::Alert);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].title.isEmpty());
    EXPECT_EQ(alerts[0].message, QStringLiteral("有必选口味分组(Sugar,Cup)未选择口味，请至少选择一个"));
    EXPECT_EQ(alerts[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(results.isEmpty());
    EXPECT_EQ(choosers().size(), 1); // still open with its selection

    tap(view, 31);
    tap(view, 21);
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    EXPECT_EQ(prompts->requests(testsupport::ScriptedPrompts::Kind::Alert).last().message,
              QStringLiteral("有必选口味分组(Sugar)未选择口味，请至少选择一个"));
    tap(view, 12);
    // An attribute without group or surcharge text leaves those keys out.
    auto bare = std::make_shared<VQProductAttribute>();
    bare->uid = 99;
    bare->attributeName = QStringLiteral("Note");
    view->addToSelectedProductTagList(bare);
    QTest::mouseClick(view->okButton(), Qt::LeftButton);

    ASSERT_EQ(results.size(), 1);
    const auto& item = *results[0];
    EXPECT_EQ(item.productUid, 7);
    ASSERT_TRUE(item.product);
    EXPECT_EQ(item.quantity, 1.0);
    EXPECT_EQ(item.discount, platform::Decimal(100));
    EXPECT_EQ(item.sellPrice, platform::Decimal::fromString(QStringLiteral("12.5")));
    ASSERT_TRUE(item.existingRemarks.has_value());
    const QList<QJsonObject>& remarks = *item.existingRemarks;
    ASSERT_EQ(remarks.size(), 4);
    Uids ids;
    for (const auto& r : remarks)
        ids << r.value(QStringLiteral("id")).toInteger();
    EXPECT_EQ(ids, (Uids{31, 21, 12, 99}));
    EXPECT_EQ(remarks[0], (QJsonObject{{QStringLiteral("id"), 31},
                                       {QStringLiteral("packageUid"), 30},
                                       {QStringLiteral("group"), QStringLiteral("标签")},
                                       {QStringLiteral("name"), QStringLiteral("Pearl")},
                                       {QStringLiteral("price"), QStringLiteral("2.50")}}));
    EXPECT_EQ(remarks[3], (QJsonObject{{QStringLiteral("id"), 99},
                                       {QStringLiteral("packageUid"), 0},
                                       {QStringLiteral("name"), QStringLiteral("Note")}}));
    EXPECT_TRUE(choosers().isEmpty());
    EXPECT_EQ(blurOf(host.get()), nullptr);
}

TEST_F(ChooserTest, AProductWithoutPackagesGivesAnEmptyAreaAndAnEmptyChoice)
{
    auto* view = open(product(3));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->scrollView()->contentSize(), QSizeF(452, 244));
    EXPECT_TRUE(titles(view).isEmpty());
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    ASSERT_EQ(results.size(), 1);
    ASSERT_TRUE(results[0]->existingRemarks.has_value());
    EXPECT_TRUE(results[0]->existingRemarks->isEmpty());
    EXPECT_EQ(results[0]->sellPrice, platform::Decimal(18));
}

} // namespace choosertest
