// The dining screen's category bar: second-level popup and strip, and the
// offer to add a category.
#include "MainScreenFixture.h"

#include "account/rights/VQCashierAuthIDs.h"
#include "platform/uikit/CollectionView.h"
#include "platform/uikit/CollectionViewCell.h"
#include "platform/uikit/ViewTag.h"
#include "sale/editor/screens/VQNNewCategoryButton.h"
#include "sale/editor/screens/VQNNewCategoryView.h"
#include "sale/grid/screens/VQNSecondLevelTypeTextView.h"
#include "sale/grid/screens/VQNSecondLevelTypeView.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "ui/base/VQNCollectionView.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QLabel>

namespace {

using mainscreentest::MainScreenTest;
using platform::ui::IndexPath;

class DiningCategoriesTest : public MainScreenTest {
protected:
    void SetUp() override
    {
        MainScreenTest::SetUp();
        // Food and Drinks have second levels, Snacks has none.
        exec(QStringLiteral("insert into `type`(`uid`,`name`,`order`,`enabled`,`parentUid`) values"
                            "('11','Rice',1,1,'1'),('12','Noodles',2,1,'1'),('21','Tea',1,1,'2')"));
        addProduct(120, QStringLiteral("7"), {{QStringLiteral("type_uid"), QStringLiteral("12")}});
    }

    // A tap on a category tile, as the person at the counter makes it.
    void tapCategory(int row)
    {
        platform::ui::CollectionView* inner = screen->productTypesCollectionView->collectonView();
        platform::ui::CollectionViewCell* cell = inner->cellForItemAtIndexPath(IndexPath(row, 0));
        ASSERT_TRUE(cell) << row;
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    }
    QWidget* newCategoryButton() const
    {
        return screen->view()->findChild<VQNNewCategoryButton*>(QStringLiteral("nNewCategoryButton"));
    }
};

TEST_F(DiningCategoriesTest, TheChosenCategoryTogglesItsPopupAndAnotherOpensItsOwn)
{
    showSecondLevels(true);
    push();
    ASSERT_EQ(selectedType(), 0);
    settle();
    tapCategory(0);
    ASSERT_TRUE(screen->secondLevelTypeView);
    EXPECT_TRUE(screen->isPopupSecondLevelTypeView);
    EXPECT_EQ(screen->secondLevelTypeView->types.size(), 2);
    // Under the tile, 10 below the bar's 60-point row.
    EXPECT_EQ(screen->secondLevelTypeView->geometry().y(), 70);
    // Tapped again it closes at once.
    tapCategory(0);
    EXPECT_FALSE(screen->secondLevelTypeView);
    EXPECT_FALSE(screen->isPopupSecondLevelTypeView);
    settle();
    tapCategory(1);
    ASSERT_TRUE(screen->secondLevelTypeView);
    EXPECT_EQ(screen->secondLevelTypeView->types.size(), 1);
    EXPECT_EQ(selectedType(), 1);
    // A category without a second level closes the popup and forgets the second-level choice.
    screen->viewModel->selectedSecondLevelTypeIndex.set(0);
    tapCategory(2);
    settle();
    EXPECT_FALSE(screen->secondLevelTypeView);
    EXPECT_EQ(screen->viewModel->selectedSecondLevelTypeIndex.get(), VQNMainViewModel::kNotFound);
    EXPECT_EQ(gridUids(), QList<std::int64_t>{300});
}

TEST_F(DiningCategoriesTest, ASecondLevelChoiceNamesItselfOverTheGrid)
{
    showSecondLevels(true);
    push();
    settle();
    tapCategory(0);
    ASSERT_TRUE(screen->secondLevelTypeView);
    screen->secondLevelTypeView->okBlock(IndexPath(1, 0));
    ASSERT_TRUE(screen->secondLevelTypeTextView);
    EXPECT_EQ(screen->secondLevelTypeTextView->nameLabel->text(), QStringLiteral("Food > Noodles"));
    EXPECT_EQ(gridUids(), QList<std::int64_t>{120});
    // The grid starts under the strip; the popup goes 0.1 s later.
    EXPECT_EQ(screen->productsCollectionView->geometry().y(), 110);
    EXPECT_EQ(screen->secondLevelTypeTextView->geometry(), QRect(329, 60, 1037, 50));
    settle();
    EXPECT_FALSE(screen->secondLevelTypeView);
    // The next category choice removes the strip.
    tapCategory(2);
    settle();
    EXPECT_FALSE(screen->secondLevelTypeTextView);
    EXPECT_EQ(screen->productsCollectionView->geometry().y(), 60);
}

TEST_F(DiningCategoriesTest, WithSecondLevelsOffNoPopupOpens)
{
    showSecondLevels(false);
    push();
    settle();
    // Second-level categories are then categories of the bar.
    ASSERT_GE(rowOf(QStringLiteral("Noodles")), 0);
    for (const char* name : {"Food", "Food", "Drinks"}) {
        tapCategory(rowOf(QString::fromLatin1(name)));
        EXPECT_FALSE(screen->secondLevelTypeView) << name;
    }
    EXPECT_EQ(screen->viewModel->selectedSecondLevelTypeIndex.get(), VQNMainViewModel::kNotFound);
    EXPECT_EQ(gridUids(), (QList<std::int64_t>{200, 201}));
}

TEST_F(DiningCategoriesTest, TheNewCategoryButtonNeedsAnAbsentListARightAChainStoreAndTheSaleMode)
{
    push();
    struct Case {
        const char* what;
        bool absent;
        bool chain;
        bool allowed;
        std::int64_t mode;
        bool shown;
    };
    for (const Case c : {Case{"all met", true, true, true, 1, true},
                         Case{"a list present", false, true, true, 1, false},
                         Case{"not a chain store that may add", true, false, true, 1, false},
                         Case{"without the right", true, true, false, 1, false},
                         Case{"stock count mode", true, true, true, 3, false}}) {
        SCOPED_TRACE(c.what);
        setConfig(163, c.chain ? QStringLiteral("1") : QStringLiteral("0"));
        right(cartpaneltest::kCashier, cashierauth::kAddAndEditProducts, c.allowed ? 1 : 0);
        VQModeStatusHelper::setModeStatus(c.mode);
        if (c.absent)
            VQProductLoader::clear();
        else
            VQProductLoader::loadProductLoader();
        screen->refreshProductTypeView();
        settle();
        EXPECT_EQ(newCategoryButton() != nullptr, c.shown);
        VQModeStatusHelper::setModeStatus(1);
        exec(QStringLiteral("delete from `cashier_auth`"));
    }
    // A list arriving removes the button 0.1 s later.
    VQProductLoader::loadProductLoader();
    screen->refreshProductTypeView();
    settle();
    EXPECT_FALSE(newCategoryButton());
}

TEST_F(DiningCategoriesTest, AddingACategoryFromTheButtonOrTheTile)
{
    push();
    setConfig(163, QStringLiteral("1"));
    right(cartpaneltest::kCashier, cashierauth::kAddAndEditProducts, 1);
    VQProductLoader::clear();
    screen->refreshProductTypeView();
    auto* button = qobject_cast<VQNNewCategoryButton*>(newCategoryButton());
    ASSERT_TRUE(button);
    // Centred over the product side.
    EXPECT_EQ(button->x() + button->width() / 2, 329 + (1366 - 329) / 2);
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    EXPECT_FALSE(newCategoryButton());
    auto* popup = screen->view()->findChild<VQNNewCategoryView*>(QStringLiteral("newCategoryView"));
    ASSERT_TRUE(popup);
    EXPECT_TRUE(platform::ui::viewWithTag(screen->view(), VQBlurViewControl::RealTimeBlurTag));
    popup->cancelBlock();
    settle();
    EXPECT_FALSE(screen->view()->findChild<VQNNewCategoryView*>(QStringLiteral("newCategoryView")));
    EXPECT_FALSE(platform::ui::viewWithTag(screen->view(), VQBlurViewControl::RealTimeBlurTag));

    // The add tile of the bar opens the popup and keeps the category chosen before.
    VQProductLoader::loadProductLoader();
    screen->viewModel->loadProductTypeData();
    ASSERT_EQ(screen->viewModel->types.last()->uid, VQProductLoader::kAddTypeUid);
    screen->viewModel->selectedTypeIndex.set(2);
    screen->refreshProductTypeView();
    settle();
    ASSERT_EQ(selectedType(), 2);
    tapCategory(int(screen->viewModel->types.size()) - 1);
    settle();
    EXPECT_TRUE(screen->view()->findChild<VQNNewCategoryView*>(QStringLiteral("newCategoryView")));
    EXPECT_EQ(selectedType(), 2);
    // Snacks, with the add-product tile of a store that may add products.
    EXPECT_EQ(gridUids(), (QList<std::int64_t>{300, 0}));
}

} // namespace
