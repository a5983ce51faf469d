#include "platform/uikit/CollectionView.h"
#include "support/EventLoop.h"
#include "ui/base/FlyHorizontalFlowLauyout.h"
#include "ui/base/VQNCollectionView.h"
#include "UiTestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

using platform::ui::IndexPath;

namespace flyhorizontalflowlauyouttest {

struct Page {
    const char* name;
    QSize view;
    QSizeF item;
    qreal interitem;
    qreal line;
    QList<int> sections;
    QList<std::pair<IndexPath, QPointF>> origins;
    qreal contentWidth;
};

class FlyHorizontalFlowLauyoutTest : public ::testing::TestWithParam<Page> {
protected:
    VQNCollectionView* makeBar(const Page& page)
    {
        auto* bar = new VQNCollectionView(QRect(QPoint(0, 0), page.view), &host);
        bar->setCellClass<uitest::NumberTile>();
        bar->setCellReuseIdentifier("NumberTileID");
        layout = std::make_shared<FlyHorizontalFlowLauyout>();
        layout->setItemSize(page.item);
        layout->setMinimumInteritemSpacing(page.interitem);
        layout->setMinimumLineSpacing(page.line);
        bar->setFlowLayout(layout);
        QList<std::shared_ptr<VQObject>> sections;
        std::map<std::shared_ptr<VQObject>, QList<std::shared_ptr<VQObject>>> items;
        int first = 0;
        for (int count : page.sections) {
            sections << uitest::numberModel(-1);
            items[sections.last()] = uitest::numberModels(count, first);
            first += count;
        }
        bar->setSectionDatas(sections);
        bar->setSectionAndCellMap(items);
        bar->setupCollectionView();
        return bar;
    }

    QWidget host;
    std::shared_ptr<FlyHorizontalFlowLauyout> layout;
};

TEST_P(FlyHorizontalFlowLauyoutTest, PagesHoldAsManyItemsAsFitAndSectionsStartOnANewPage)
{
    const Page& page = GetParam();
    VQNCollectionView* bar = makeBar(page);
    platform::ui::CollectionView* view = bar->collectonView();
    for (const auto& [path, origin] : page.origins) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(path.section).arg(path.item).toStdString());
        const auto attributes = view->layoutAttributesForItemAtIndexPath(path);
        ASSERT_TRUE(attributes);
        EXPECT_NEAR(attributes->frame.x(), origin.x(), 0.01);
        EXPECT_NEAR(attributes->frame.y(), origin.y(), 0.01);
        EXPECT_EQ(attributes->frame.size(), page.item);
    }
    EXPECT_EQ(view->contentSize().width(), page.contentWidth);
    int items = 0;
    for (int count : page.sections)
        items += count;
    EXPECT_EQ(layout->allAttributes().size(), items);
}

const Page pages[] = {
    // The category bar: 5 columns with gaps of 19, 3 rows with gaps of 4 (84 + 8 + 8 fills 100 exactly).
    {"categoryBar",
     {600, 100},
     {104, 28},
     2,
     4,
     {16},
     {{{0, 0}, {2, 4}}, {{1, 0}, {125, 4}}, {{4, 0}, {494, 4}}, {{5, 0}, {2, 36}}, {{14, 0}, {494, 68}},
      {{15, 0}, {602, 4}}},
     1200},
    // Five columns would need 560 points: four, the last ending at the right margin.
    {"narrower", {530, 100}, {100, 28}, 10, 4, {5}, {{{1, 0}, {146.667, 4}}, {{3, 0}, {420, 4}}, {{4, 0}, {10, 36}}}, 530},
    {"tooLowForARow", {600, 30}, {104, 28}, 2, 4, {6}, {{{4, 0}, {494, 4}}, {{5, 0}, {602, 4}}}, 1200},
    {"tooNarrowForAColumn", {100, 100}, {104, 28}, 2, 4, {4}, {{{2, 0}, {2, 68}}, {{3, 0}, {102, 4}}}, 200},
    {"twoSections", {600, 100}, {104, 28}, 2, 4, {16, 3}, {{{0, 1}, {1202, 4}}, {{2, 1}, {1448, 4}}}, 1800},
    {"emptySectionTakesNoPage", {600, 100}, {104, 28}, 2, 4, {16, 0, 3}, {{{0, 2}, {1202, 4}}}, 1800},
};

INSTANTIATE_TEST_SUITE_P(Cases, FlyHorizontalFlowLauyoutTest, ::testing::ValuesIn(pages),
                         [](const ::testing::TestParamInfo<Page>& info) { return std::string(info.param.name); });

TEST(FlyHorizontalFlowLauyoutScrollTest, TheNextPageShowsItsItemsWhenScrolledTo)
{
    QWidget host;
    auto* bar = new VQNCollectionView(QRect(0, 0, 600, 100), &host);
    bar->setCellClass<uitest::NumberTile>();
    bar->setCellReuseIdentifier("NumberTileID");
    auto layout = std::make_shared<FlyHorizontalFlowLauyout>();
    layout->setItemSize(QSizeF(104, 28));
    layout->setMinimumInteritemSpacing(2);
    layout->setMinimumLineSpacing(4);
    bar->setFlowLayout(layout);
    bar->setModelList(uitest::numberModels(16));
    bar->setupCollectionView();
    host.resize(600, 100);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    platform::ui::CollectionView* view = bar->collectonView();
    EXPECT_EQ(view->cellForItemAtIndexPath(IndexPath(1, 0))->geometry(), QRect(125, 4, 104, 28));
    view->setContentOffset(QPointF(600, 0));
    auto* last = qobject_cast<uitest::NumberTile*>(view->cellForItemAtIndexPath(IndexPath(15, 0)));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->geometry(), QRect(602, 4, 104, 28));
    EXPECT_EQ(last->number(), 15);
    EXPECT_TRUE(last->isVisible());
}

} // namespace flyhorizontalflowlauyouttest
