// The variant chooser driven as the cashier uses it: the list, the filter as
// typed, row taps and the close button.
#include "SearchFixture.h"

#include "core/screens/VQViewManager.h"
#include "foundation/money/MoneyTextHelpers.h"
#include "platform/uikit/IndexPath.h"
#include "sale/search/screens/VQNProductSelectCell.h"
#include "sale/search/screens/VQNProductSelectHeaderView.h"
#include "sale/search/screens/VQNProductSelectView.h"
#include "support/EventLoop.h"
#include "ui/fields/VQTextField.h"
#include "ui/search/VQNSearchView.h"
#include "ui/tables/WELTableView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QThreadPool>

namespace variant_chooser_test {

using platform::ui::IndexPath;

class VariantChooserTest : public SearchTest {
public:
    void SetUp() override
    {
        SearchTest::SetUp();
        variants = {product(1, QStringLiteral("100-1"), QStringLiteral("Tee red"), QStringLiteral("12.50")),
                    product(2, QStringLiteral("100-2"), QStringLiteral("tee blue"), QStringLiteral("13")),
                    product(3, QStringLiteral("300"), QStringLiteral("tee 100-2 (big)"), QStringLiteral("15.00"))};
        view.reset(VQViewManager::loadViewOfClass<VQNProductSelectView>());
        ASSERT_NE(view, nullptr);
        view->initViewWithProducts(
            variants, [this](std::shared_ptr<VQProduct> chosen) { picked << chosen->uid; }, [this] { ++cancels; });
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        testsupport::processEvents();
    }
    void TearDown() override
    {
        // Row texts still being worked out read the database: let them end first.
        QThreadPool::globalInstance()->waitForDone();
        testsupport::processEvents();
        view.reset();
        SearchTest::TearDown();
    }

    QList<std::int64_t> shown() const
    {
        QList<std::int64_t> out;
        const int rows = view->tableView->numberOfRowsInSection(0);
        for (int row = 0; row < rows; ++row) {
            const auto model = std::dynamic_pointer_cast<VQProduct>(
                view->tableView->modelsAtIndexPath(IndexPath::forRow(row, 0)));
            out << (model ? model->uid : -1);
        }
        return out;
    }
    VQNProductSelectCell* cell(int row) const
    {
        return qobject_cast<VQNProductSelectCell*>(view->tableView->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    }

    VQSearchProductsControl::Products variants;
    std::unique_ptr<VQNProductSelectView> view;
    QList<std::int64_t> picked;
    int cancels = 0;
};

TEST_F(VariantChooserTest, OpensWithEveryVariantInTheGivenOrderAndItsRowTexts)
{
    EXPECT_EQ(view->titleLabel->text(), QStringLiteral("商品选择"));
    EXPECT_EQ(shown(), uids({1, 2, 3}));
    auto* header = qobject_cast<VQNProductSelectHeaderView*>(view->tableView->headerViewForSection(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->codeAndNameLabel->text(), QStringLiteral("条码/名称"));
    EXPECT_EQ(header->additionalLabel->text(), QStringLiteral("属性"));
    EXPECT_EQ(header->sellPriceLabel->text(), QStringLiteral("单价"));

    // The texts arrive from a worker thread.
    ASSERT_TRUE(testsupport::waitUntil([&] { return cell(0) && cell(0)->codeLabel->text() == QStringLiteral("100-1"); }));
    EXPECT_EQ(cell(0)->nameLabel->text(), QStringLiteral("Tee red"));
    EXPECT_EQ(cell(0)->sellPriceLabel->text(), foundation::currencySignString(QStringLiteral("12.5")));
    ASSERT_TRUE(testsupport::waitUntil([&] { return cell(1) && !cell(1)->sellPriceLabel->text().isEmpty(); }));
    EXPECT_EQ(cell(1)->sellPriceLabel->text(), foundation::currencySignString(QStringLiteral("13")));
}

TEST_F(VariantChooserTest, TheFilterMatchesCodeOrNameLiterallyAndStopsAtAnExactOne)
{
    struct Case {
        const char* text;
        QList<std::int64_t> rows;
    };
    const Case cases[] = {
        {"100-2", {2}},     // the second's code; the third's name also holds it but comes later
        {"tee", {2, 3}},    // letter case counts
        {"Tee", {1}},
        {"Tee red", {1}},   // a whole name ends the search
        {"(", {3}},         // typed text is no pattern
        {".", {}},
        {"100", {1, 2, 3}}, // codes and names alike
        {"zzz", {}},
        {"", {1, 2, 3}},
    };
    for (const Case& c : cases) {
        view->searchProduct(QString::fromUtf8(c.text));
        EXPECT_EQ(shown(), c.rows) << c.text;
    }
}

TEST_F(VariantChooserTest, TypingFiltersAndTheClearButtonShowsAllAgain)
{
    view->searchView->searchTextField->setFocus();
    QTest::keyClicks(view->searchView->searchTextField, QStringLiteral("tee"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown() == uids({2, 3}); })) << shown().size();
    QTest::keyClicks(view->searchView->searchTextField, QStringLiteral("x"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown().isEmpty(); }));
    QTest::mouseClick(view->searchView->clearButton, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown() == uids({1, 2, 3}); }));
}

TEST_F(VariantChooserTest, RowTapsHandOnTheProductAndOnlyTheCloseButtonCancels)
{
    view->searchProduct(QStringLiteral("tee"));
    for (const int row : {1, 0}) {
        ASSERT_NE(cell(row), nullptr);
        QTest::mouseClick(cell(row), Qt::LeftButton);
        testsupport::processEvents();
    }
    EXPECT_EQ(picked, uids({3, 2}));
    ASSERT_TRUE(view->product);
    EXPECT_EQ(view->product->uid, 2);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(cancels, 0);

    QTest::mouseClick(view->closeButton, Qt::LeftButton);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(picked.size(), 2);
    EXPECT_TRUE(view->isVisible());
}

} // namespace variant_chooser_test
