#include "platform/uikit/CollectionView.h"
#include "platform/uikit/CollectionViewFlowLayout.h"
#include "support/EventLoop.h"
#include "ui/base/VQNCollectionReusableView.h"
#include "ui/base/VQNCollectionView.h"
#include "ui/base/VQNCollectionViewCellDelegate.h"
#include "ui/base/VQNCollectionViewFlowLayout.h"
#include "UiTestSupport.h"

#include <QTest>
#include <gtest/gtest.h>
#include <limits>

using platform::ui::CollectionView;
using platform::ui::IndexPath;
using uitest::NumberTile;

// A section header that remembers what it was handed.
class VQNCollectionViewTestHeader : public VQNCollectionReusableView {
    Q_OBJECT
public:
    void refreshHeaderView(const std::shared_ptr<VQObject>& section, qint64 index) override
    {
        this->section = section;
        this->index = index;
    }
    std::shared_ptr<VQObject> section;
    qint64 index = -1;
};

namespace vqncollectionviewtest {

class VQNCollectionViewTest : public ::testing::Test {
protected:
    // A grid of 100 x 50 tiles, five to a row of 600 points.
    VQNCollectionView* makeGrid(const QRect& frame, bool autoFit = false)
    {
        auto* grid = new VQNCollectionView(frame, &host);
        grid->setAutoFitContentSize(autoFit);
        grid->setCellClass<NumberTile>();
        grid->setCellReuseIdentifier("NumberTileID");
        auto layout = std::make_shared<VQNCollectionViewFlowLayout>();
        layout->setItemSize(QSizeF(100, 50));
        layout->setMinimumLineSpacing(10);
        layout->setMinimumInteritemSpacing(10);
        grid->setFlowLayout(layout);
        grid->didSelectCompletionBlock = [this](VQNCollectionView*, const IndexPath& p) {
            log << QStringLiteral("block select %1").arg(p.item);
        };
        grid->shouldSelectItemForCollectionViewCompletionBlock = [this](VQNCollectionView*, const IndexPath& p) {
            log << QStringLiteral("may select %1").arg(p.item);
            return allowSelect;
        };
        return grid;
    }
    void show()
    {
        host.resize(800, 600);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        testsupport::processEvents();
    }
    NumberTile* tile(VQNCollectionView* grid, int item)
    {
        return qobject_cast<NumberTile*>(grid->collectonView()->cellForItemAtIndexPath(IndexPath(item, 0)));
    }
    void tap(VQNCollectionView* grid, int item)
    {
        NumberTile* t = tile(grid, item);
        ASSERT_TRUE(t);
        QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(10, 10));
        testsupport::processEvents();
    }

    QWidget host;
    QStringList log;
    bool allowSelect = true;
};

TEST_F(VQNCollectionViewTest, SectionsComeFromTheSectionListElseFromThePresenceOfTheModelList)
{
    const auto a = uitest::numberModel(100);
    const auto b = uitest::numberModel(200);
    struct Case {
        const char* name;
        std::optional<QList<std::shared_ptr<VQObject>>> models;
        std::optional<QList<std::shared_ptr<VQObject>>> sections;
        QList<int> counts;
    };
    const Case cases[] = {
        {"nothing", std::nullopt, std::nullopt, {}},
        {"empty list", QList<std::shared_ptr<VQObject>>{}, std::nullopt, {0}},
        {"flat list", uitest::numberModels(3), std::nullopt, {3}},
        {"sections win", uitest::numberModels(5), QList<std::shared_ptr<VQObject>>{a, b}, {2, 0}},
        {"no sections", uitest::numberModels(5), QList<std::shared_ptr<VQObject>>{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VQNCollectionView* grid = makeGrid(QRect(0, 0, 600, 400));
        grid->setModelList(c.models);
        grid->setSectionDatas(c.sections);
        grid->setSectionAndCellMap({{a, uitest::numberModels(2, 10)}});
        grid->setupCollectionView();
        CollectionView* view = grid->collectonView();
        ASSERT_EQ(view->numberOfSections(), c.counts.size());
        for (int s = 0; s < c.counts.size(); ++s)
            EXPECT_EQ(view->numberOfItemsInSection(s), c.counts.at(s));
        delete grid;
    }
}

TEST_F(VQNCollectionViewTest, FittingGrowsTheWidthOnlyAndCapsBothAtTheMaximum)
{
    VQNCollectionView* grid = makeGrid(QRect(10, 20, 300, 100), true);
    grid->setMaxWidth(500);
    grid->setMaxHeight(200);
    QList<QSizeF> reported;
    grid->flowLayoutCompletionBlock = [&](bool flag, QSizeF size) {
        EXPECT_FALSE(flag);
        reported << size;
    };
    grid->setupCollectionView();
    auto layout = std::dynamic_pointer_cast<VQNCollectionViewFlowLayout>(grid->flowLayout());
    const auto fit = layout->flowLayoutCompletionBlock();
    ASSERT_TRUE(fit);

    fit(false, QSizeF(400, 300));
    EXPECT_EQ(grid->geometry(), QRect(10, 20, 400, 200));
    EXPECT_EQ(grid->collectonView()->size(), QSize(400, 200));
    fit(false, QSizeF(200, 50));
    EXPECT_EQ(grid->geometry(), QRect(10, 20, 400, 50));
    fit(false, QSizeF(0, 0));
    EXPECT_EQ(grid->geometry(), QRect(10, 20, 400, 50));
    EXPECT_EQ(reported, QList<QSizeF>({{400, 200}, {400, 50}, {400, 50}}));
}

TEST_F(VQNCollectionViewTest, AFittingGridTakesTheHeightOfItsRows)
{
    // Three rows of five tiles: 3 x 50 + 2 x 10 points.
    VQNCollectionView* grid = makeGrid(QRect(0, 0, 600, 50), true);
    grid->setMaxHeight(400);
    grid->setModelList(uitest::numberModels(13));
    QList<QSizeF> reported;
    grid->flowLayoutCompletionBlock = [&](bool, QSizeF size) { reported << size; };
    grid->setupCollectionView();
    show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return grid->height() == 170; }));
    EXPECT_EQ(grid->width(), 600);
    EXPECT_EQ(reported.last(), QSizeF(600, 170));
    EXPECT_EQ(grid->collectonView()->visibleCells().size(), 13);
    const int calls = reported.size();
    grid->reloadData();
    testsupport::processEvents();
    EXPECT_EQ(reported.size(), calls) << "an unchanged layout reports nothing";
}

TEST_F(VQNCollectionViewTest, TapsReachTheTileAndTheScreenUnlessTheScreenRefuses)
{
    VQNCollectionView* grid = makeGrid(QRect(0, 0, 600, 400));
    grid->setModelList(uitest::numberModels(20));
    grid->setupCollectionView();
    show();

    allowSelect = false;
    tap(grid, 3);
    EXPECT_EQ(log, QStringList({"may select 3"}));
    EXPECT_EQ(tile(grid, 3)->hooks, QStringList({"highlight 3"}));
    EXPECT_TRUE(grid->collectonView()->indexPathsForSelectedItems().isEmpty());

    log.clear();
    allowSelect = true;
    tap(grid, 4);
    EXPECT_EQ(log, QStringList({"may select 4", "block select 4"}));
    EXPECT_EQ(tile(grid, 4)->hooks, QStringList({"highlight 4", "select 4"}));
}

TEST_F(VQNCollectionViewTest, SelectingARowInCodeActsAsATapWithoutAsking)
{
    VQNCollectionView* grid = makeGrid(QRect(0, 0, 600, 400));
    grid->setModelList(uitest::numberModels(500));
    grid->setupCollectionView();
    show();

    for (qint64 row : {qint64(500), qint64(-1), std::numeric_limits<qint64>::max()}) {
        grid->selectItemAtIndexPath(row);
        EXPECT_TRUE(log.isEmpty()) << row;
        EXPECT_TRUE(grid->collectonView()->indexPathsForSelectedItems().isEmpty()) << row;
    }

    grid->selectItemAtIndexPath(300);
    EXPECT_EQ(log, QStringList({"block select 300"}));
    ASSERT_TRUE(tile(grid, 300));
    EXPECT_TRUE(tile(grid, 300)->isSelected());
    EXPECT_EQ(tile(grid, 300)->hooks, QStringList({"select 300"}));

    log.clear();
    grid->deSelectItemAtIndexPath(300);
    EXPECT_FALSE(tile(grid, 300)->isSelected());
    EXPECT_TRUE(log.isEmpty());

    // In section mode the rows still count against the model list.
    grid->setModelList(std::nullopt);
    grid->setSectionDatas(QList<std::shared_ptr<VQObject>>{uitest::numberModel(1)});
    grid->reloadData();
    grid->selectItemAtIndexPath(0);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(VQNCollectionViewTest, RowsFromTheLeftKeepTheLineSpacingWhileTheyFit)
{
    // 300 points: two tiles to a row, spread to x 0 and 200 by the flow layout.
    VQNCollectionView* grid = makeGrid(QRect(0, 0, 300, 400));
    std::dynamic_pointer_cast<VQNCollectionViewFlowLayout>(grid->flowLayout())->setCustomizeLayout(true);
    grid->setModelList(uitest::numberModels(4));
    grid->setupCollectionView();
    show();
    EXPECT_EQ(tile(grid, 0)->x(), 0);
    EXPECT_EQ(tile(grid, 1)->x(), 110);
    EXPECT_EQ(tile(grid, 2)->x(), 0) << "320 would pass the right edge";
    EXPECT_EQ(tile(grid, 3)->x(), 110);
}

TEST_F(VQNCollectionViewTest, HeadersGetTheirSectionAndTilesPassTheirActionsOn)
{
    const auto first = uitest::numberModel(1);
    const auto second = uitest::numberModel(2);
    VQNCollectionView* grid = makeGrid(QRect(0, 0, 600, 400));
    grid->setHeaderViewClass<VQNCollectionViewTestHeader>();
    grid->setHeaderViewReuseIdentifier("VQNCollectionViewTestHeaderID");
    grid->setHeaderViewSize(QSizeF(600, 30));
    grid->setSectionDatas(QList<std::shared_ptr<VQObject>>{first, second});
    grid->setSectionAndCellMap({{first, uitest::numberModels(3)}, {second, uitest::numberModels(2, 50)}});
    std::shared_ptr<VQObject> acted;
    QString operation;
    grid->actionCompletionBlock = [&](VQNCollectionViewCell*, const std::shared_ptr<VQObject>& data) { acted = data; };
    grid->actionSelectorNameCompletionBlock = [&](VQNCollectionViewCell*, const QString& name,
                                                  const std::shared_ptr<VQObject>&) { operation = name; };
    grid->setupCollectionView();
    show();

    auto* header = qobject_cast<VQNCollectionViewTestHeader*>(grid->collectonView()->supplementaryViewForElementKind(
        platform::ui::CollectionElementKindSectionHeader, IndexPath(0, 1)));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->section, second);
    EXPECT_EQ(header->index, 1);
    auto* fifty = qobject_cast<NumberTile*>(grid->collectonView()->cellForItemAtIndexPath(IndexPath(0, 1)));
    ASSERT_TRUE(fifty);
    EXPECT_EQ(fifty->number(), 50);

    ASSERT_EQ(fifty->delegate(), grid);
    fifty->delegate()->actionForCollectionViewCell(fifty, fifty->data());
    fifty->delegate()->actionForCollectionViewCell(fifty, "verifyCoupon:", fifty->data());
    EXPECT_EQ(acted, fifty->data());
    EXPECT_EQ(operation, "verifyCoupon:");
}

TEST_F(VQNCollectionViewTest, TenThousandModelsCostAScreenfulOfTiles)
{
    VQNCollectionView* grid = makeGrid(QRect(0, 0, 600, 400));
    grid->setModelList(uitest::numberModels(10000));
    grid->setupCollectionView();
    show();
    CollectionView* view = grid->collectonView();
    auto expectTilesShowTheirModels = [&] {
        for (platform::ui::CollectionViewCell* cell : view->visibleCells()) {
            auto* t = qobject_cast<NumberTile*>(cell);
            ASSERT_TRUE(t);
            EXPECT_EQ(t->number(), view->indexPathForCell(cell)->item);
            EXPECT_EQ(std::dynamic_pointer_cast<uitest::NumberModel>(t->data())->number, t->number());
        }
    };
    const int firstScreen = view->instantiatedViewCount();
    EXPECT_LE(firstScreen, 50);
    for (int step = 0; step < 100; ++step)
        view->setContentOffset(view->contentOffset() + QPointF(0, 37));
    view->scrollToItemAtIndexPath(IndexPath(5000, 0), platform::ui::CollectionViewScrollPosition::Top, false);
    expectTilesShowTheirModels();
    // The area with its margin (500 points) touches at most ten rows of five.
    EXPECT_LE(view->instantiatedViewCount(), 50);
    grid->selectItemOnlyRefreshUIAtIndexPath(5002);
    testsupport::processEvents();
    const QString path = uitest::saveScreenshot(grid, "grid.png");
    EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
}

} // namespace vqncollectionviewtest

#include "VQNCollectionViewTest.moc"
