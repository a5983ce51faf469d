// Opening the attribute chooser over a blurred host and taking it down: the
// required check that decides whether it opens, OK and cancel, two choosers
// on one host, and a weighed product's quantity.
#include "AttributeFixture.h"

#include <QPoint>
#include <QPushButton>

namespace verifytest {

using VerifyTest = AttributeTest;
using Verify = VQVerifyProductAttributes;

TEST_F(VerifyTest, WithoutARequiredPackageTheBlockAnswersAtOnceWithNothing)
{
    package(10, QStringLiteral("Toppings"), 1);
    package(20, QStringLiteral("Sugar"), 2);
    option(11, 1, 10);
    option(21, 1, 20);

    for (const auto& p : {product(1), product(2) /* no packages */, std::shared_ptr<VQProduct>()}) {
        int calls = 0;
        std::shared_ptr<VQSummaryItem> got = std::make_shared<VQSummaryItem>();
        Verify::verifyProductAttributesWithProduct(p, host.get(), [&](std::shared_ptr<VQSummaryItem> item) {
            ++calls;
            got = std::move(item);
        });
        EXPECT_EQ(calls, 1); // before the call returned
        EXPECT_EQ(got, nullptr);
    }
    EXPECT_TRUE(choosers().isEmpty());
    EXPECT_EQ(blurOf(host.get()), nullptr);
}

TEST_F(VerifyTest, ARequiredPackageOpensTheChooserOverABlurThatOKTakesAwayFirst)
{
    package(10, QStringLiteral("Cup"), 4);
    option(11, 1, 10);
    option(12, 1, 10);

    QList<std::shared_ptr<VQSummaryItem>> got;
    bool hostClearWhenCalled = false;
    Verify::verifyProductAttributesWithProduct(product(1), host.get(), [&](std::shared_ptr<VQSummaryItem> item) {
        hostClearWhenCalled = choosers().isEmpty() && blurOf(host.get()) == nullptr;
        got.append(std::move(item));
    });
    ASSERT_EQ(choosers().size(), 1);
    auto* view = choosers().first();
    settle(view);
    QWidget* blur = blurOf(host.get());
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->geometry(), host->rect());
    EXPECT_EQ(view->geometry().center(), host->rect().center());
    EXPECT_GT(host->children().indexOf(view), host->children().indexOf(blur)); // the chooser lies on top
    EXPECT_TRUE(got.isEmpty());

    tap(view, 12);
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    ASSERT_EQ(got.size(), 1);
    ASSERT_NE(got[0], nullptr);
    EXPECT_TRUE(hostClearWhenCalled);
    EXPECT_EQ(got[0]->quantity, 1.0);
    EXPECT_EQ(got[0]->discount, platform::Decimal(100));
    ASSERT_TRUE(got[0]->existingRemarks.has_value());
    EXPECT_EQ(got[0]->existingRemarks->size(), 1);
    testsupport::processEvents();
    EXPECT_TRUE(choosers().isEmpty());
    EXPECT_EQ(blurOf(host.get()), nullptr);
}

TEST_F(VerifyTest, CancelClosesWithoutCallingTheBlock)
{
    package(10, QStringLiteral("Cup"), 4);
    option(11, 1, 10, true);

    int calls = 0;
    Verify::verifyProductAttributesWithProduct(product(1), host.get(), [&](std::shared_ptr<VQSummaryItem>) { ++calls; });
    ASSERT_EQ(choosers().size(), 1);
    settle(choosers().first());
    QTest::mouseClick(choosers().first()->cancelButton(), Qt::LeftButton);
    testsupport::processEvents();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(choosers().isEmpty());
    EXPECT_EQ(blurOf(host.get()), nullptr);
}

TEST_F(VerifyTest, TwoChoosersOnOneHostEachTakeOneBlurAway)
{
    package(10, QStringLiteral("Toppings"), 1);
    option(11, 1, 10);

    auto* first = open(product(1));
    auto* second = open(product(1));
    ASSERT_TRUE(first && second);
    const auto blurs = [this] {
        int n = 0;
        for (QWidget* w : host->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            n += platform::ui::viewTag(w) == VQBlurViewControl::RealTimeBlurTag ? 1 : 0;
        return n;
    };
    EXPECT_EQ(blurs(), 2);
    QTest::mouseClick(first->cancelButton(), Qt::LeftButton);
    testsupport::processEvents();
    EXPECT_EQ(choosers(), QList<VQProductAttributeSelectView*>{second});
    EXPECT_EQ(blurs(), 1);
    QTest::mouseClick(second->okButton(), Qt::LeftButton);
    testsupport::processEvents();
    EXPECT_EQ(results.size(), 1);
    EXPECT_TRUE(choosers().isEmpty());
    EXPECT_EQ(blurs(), 0);
}

TEST_F(VerifyTest, AWeighedProductKeepsItsWeightThroughTheChooser)
{
    package(10, QStringLiteral("Cut"), 4);
    option(11, 1, 10, true);

    auto* view = Verify::popupProductAttributeSelectView(
        product(1), std::nullopt, host.get(), [this](std::shared_ptr<VQSummaryItem> item) { results.append(item); },
        1.24);
    ASSERT_NE(view, nullptr);
    settle(view);
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0]->quantity, 1.24);
}

} // namespace verifytest
