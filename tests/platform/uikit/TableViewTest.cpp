#include "platform/uikit/ScrollViewDelegate.h"
#include "platform/uikit/TableView.h"
#include "platform/uikit/TableViewCell.h"
#include "platform/uikit/TableViewDataSource.h"
#include "platform/uikit/TableViewDelegate.h"
#include "support/EventLoop.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace platform::ui;
using testsupport::waitUntil;

namespace tableviewtest {

class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    QList<int> counts{10000};
    QStringList log;
    // A tap on row 5 selects row 6 instead; row 7 cannot be selected.
    bool redirect = false;

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(counts.size()); }
    int numberOfRowsInSection(TableView*, int section) override { return counts.at(section); }
    TableViewCell* cellForRowAtIndexPath(TableView* table, const IndexPath& path) override
    {
        TableViewCell* cell = table->dequeueReusableCell("Row", path);
        cell->textLabel()->setText(QStringLiteral("%1-%2").arg(path.section).arg(path.row()));
        return cell;
    }
    QString titleForHeaderInSection(TableView*, int section) override
    {
        return counts.size() > 1 ? QStringLiteral("Section %1").arg(section) : QString();
    }
    std::optional<qreal> heightForRowAtIndexPath(TableView*, const IndexPath& path) override
    {
        return path.row() % 2 ? 60.0 : 40.0;
    }
    std::optional<IndexPath> willSelectRowAtIndexPath(TableView*, const IndexPath& path) override
    {
        if (!redirect)
            return path;
        if (path.row() == 7)
            return std::nullopt;
        return path.row() == 5 ? IndexPath(6, path.section) : path;
    }
    void didSelectRowAtIndexPath(TableView*, const IndexPath& p) override
    {
        log << QStringLiteral("select %1").arg(p.row());
    }
    void didDeselectRowAtIndexPath(TableView*, const IndexPath& p) override
    {
        log << QStringLiteral("deselect %1").arg(p.row());
    }

    // Every row but row 3 may be swiped; the delegate may give its own actions.
    bool canEditRowAtIndexPath(TableView*, const IndexPath& p) override { return p.row() != 3; }
    void commitEditingStyle(TableView*, TableViewCellEditingStyle style, const IndexPath& p) override
    {
        log << QStringLiteral("commit %1 %2").arg(static_cast<int>(style)).arg(p.row());
    }
    std::optional<QList<TableViewRowAction>> editActionsForRowAtIndexPath(TableView*, const IndexPath&) override
    {
        return actions;
    }
    QString titleForDeleteConfirmationButtonForRowAtIndexPath(TableView*, const IndexPath&) override
    {
        return deleteTitle;
    }
    std::optional<QList<TableViewRowAction>> actions;
    QString deleteTitle;
};

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        table = new TableView(TableView::Style::Plain, &host);
        table->registerCellClass(ViewClass<TableViewCell>::of<TableViewCell>(), "Row");
        table->setGeometry(0, 0, 400, 500);
        table->setDataSource(&rows);
        table->setDelegate(&rows);
        host.resize(400, 500);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
        testsupport::processEvents();
    }
    void TearDown() override
    {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
    void expectCellsMatchTheirRows()
    {
        for (TableViewCell* cell : table->visibleCells()) {
            const std::optional<IndexPath> path = table->indexPathForCell(cell);
            ASSERT_TRUE(path);
            EXPECT_EQ(cell->textLabel()->text(), QStringLiteral("%1-%2").arg(path->section).arg(path->row()));
            EXPECT_EQ(QRectF(cell->geometry()), table->rectForRowAtIndexPath(*path));
        }
    }
    void tap(int row)
    {
        TableViewCell* cell = table->cellForRowAtIndexPath(IndexPath(row, 0));
        ASSERT_TRUE(cell);
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(10, 10));
        testsupport::processEvents();
    }

    // A left-button drag on the row's cell by `by`, in four steps.
    void drag(int row, QPoint by)
    {
        TableViewCell* cell = table->cellForRowAtIndexPath(IndexPath(row, 0));
        ASSERT_TRUE(cell);
        const QPoint start(300, 15);
        QTest::mousePress(cell, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(cell, start + by * step / 4);
        QTest::mouseRelease(cell, Qt::LeftButton, {}, start + by);
        testsupport::processEvents();
    }
    QStringList actionTitles() const
    {
        QStringList titles;
        for (QAbstractButton* button : table->rowActionButtons())
            titles << button->text();
        return titles;
    }

    QWidget host;
    TableView* table = nullptr;
    Rows rows;
};

TEST_F(TableViewTest, OnlyRowsNearTheVisibleAreaHaveCellsAndReusedCellsShowTheirNewRow)
{
    // Rows alternate 40 and 60 points: 100 points a pair. The area plus its
    // margin (62.5 below) reaches 562.5: rows 0 to 11.
    EXPECT_EQ(table->visibleCells().size(), 12);
    EXPECT_EQ(table->contentSize().height(), 5000 * 100);
    expectCellsMatchTheirRows();

    table->setContentOffset(QPointF(0, 250000));
    EXPECT_EQ(table->indexPathsForVisibleRows().first(), IndexPath(4998, 0));
    EXPECT_LE(table->instantiatedCellCount(), 14);
    expectCellsMatchTheirRows();

    EXPECT_EQ(table->indexPathForRowAtPoint(QPointF(5, 250045)), IndexPath(5001, 0));
}

TEST_F(TableViewTest, TapsSelectTheRowTheDelegateNames)
{
    tap(1);
    tap(2);
    EXPECT_EQ(rows.log, QStringList({"select 1", "deselect 1", "select 2"}));

    rows.log.clear();
    rows.redirect = true;
    tap(5);
    tap(7);
    EXPECT_EQ(rows.log, QStringList({"deselect 2", "select 6"}));
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath(6, 0));
    EXPECT_TRUE(table->cellForRowAtIndexPath(IndexPath(6, 0))->isSelected());
    EXPECT_TRUE(table->cellForRowAtIndexPath(IndexPath(6, 0))->selectedBackgroundView()->isVisible());
}

TEST_F(TableViewTest, APlainHeaderStaysOnTopUntilTheNextSectionPushesIt)
{
    rows.counts = {10, 10};
    table->reloadData();
    // Each section: a 28-point header and 500 points of rows.
    QWidget* first = table->headerViewForSection(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->geometry(), QRect(0, 0, 400, 28));
    table->setContentOffset(QPointF(0, 300));
    EXPECT_EQ(first->geometry().top(), 300);
    table->setContentOffset(QPointF(0, 520));
    EXPECT_EQ(first->geometry().top(), 528 - 28);
    EXPECT_EQ(table->headerViewForSection(1)->geometry().top(), 528);
    EXPECT_EQ(static_cast<QLabel*>(table->headerViewForSection(1))->text(), "Section 1");
}

class Notices : public ScrollViewDelegate {
public:
    QStringList log;
    void scrollViewDidEndScrollingAnimation(ScrollView*) override { log << "endAnimation"; }
};

TEST_F(TableViewTest, ScrollingStaysWithinTheContentWhateverMovesIt)
{
    Notices notices;
    table->ScrollView::setDelegate(&notices);
    table->setContentOffset(QPointF(-30, -50));
    EXPECT_EQ(table->contentOffset(), QPointF(0, 0));

    QWheelEvent down(QPointF(10, 10), table->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(table, &down);
    EXPECT_EQ(table->contentOffset(), QPointF(0, 60));

    table->setContentOffset(QPointF(0, 1000), true);
    ASSERT_TRUE(waitUntil([&] { return notices.log.contains("endAnimation"); }));
    EXPECT_EQ(table->contentOffset(), QPointF(0, 1000));
    expectCellsMatchTheirRows();
    table->ScrollView::setDelegate(&rows);
}

// A drag to the left on an editable row reveals its actions at the row's
// right end; only a tap on one of them runs it.
TEST_F(TableViewTest, ASwipeToTheLeftRevealsTheRowsEditActions)
{
    const struct {
        int row;
        QPoint by;
        bool reveals;
    } cases[] = {
        {2, {-80, 0}, true},
        {2, {-80, 20}, true},
        {2, {-30, 0}, false}, // not far enough
        {2, {0, -80}, false}, // a scroll
        {2, {80, 0}, false}, // to the right
        {3, {-80, 0}, false}, // the data source refuses the row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " " << c.by.x() << "," << c.by.y());
        table->reloadData();
        table->setContentOffset(QPointF(0, 0));
        rows.log.clear();
        drag(c.row, c.by);
        EXPECT_EQ(table->swipedRowIndexPath(), c.reveals ? std::optional(IndexPath(c.row, 0)) : std::nullopt);
        EXPECT_EQ(actionTitles(), c.reveals ? QStringList{"Delete"} : QStringList());
        if (c.reveals) {
            EXPECT_TRUE(rows.log.isEmpty()); // a swipe is no tap
        }
        table->hideRowActions();
    }
    table->reloadData();
    table->setContentOffset(QPointF(0, 0));
    rows.log.clear();

    drag(2, {-80, 0});
    const QList<QAbstractButton*> buttons = table->rowActionButtons();
    ASSERT_EQ(buttons.size(), 1);
    const QRect shown(buttons.first()->mapTo(table->contentView(), QPoint(0, 0)), buttons.first()->size());
    EXPECT_EQ(QRectF(shown).right(), table->rectForRowAtIndexPath(IndexPath(2, 0)).right());
    EXPECT_EQ(shown.height(), 40);
    QTest::mouseClick(buttons.first(), Qt::LeftButton);
    testsupport::processEvents();
    EXPECT_EQ(rows.log, QStringList{"commit 1 2"});
    EXPECT_FALSE(table->swipedRowIndexPath());

    // A press elsewhere only hides them: it selects nothing, runs nothing.
    rows.log.clear();
    rows.deleteTitle = QStringLiteral("删除");
    drag(4, {-80, 0});
    EXPECT_EQ(actionTitles(), QStringList{"删除"});
    tap(6);
    EXPECT_FALSE(table->swipedRowIndexPath());
    EXPECT_TRUE(rows.log.isEmpty());
    tap(6);
    EXPECT_EQ(rows.log, QStringList{"select 6"});
}

TEST_F(TableViewTest, TheDelegatesActionsStandFromTheRightEdgeLeftwards)
{
    QStringList ran;
    rows.actions = QList<TableViewRowAction>{
        {TableViewRowAction::Style::Destructive, QStringLiteral("Remove"),
         [&](const IndexPath& p) { ran << QStringLiteral("remove %1").arg(p.row()); }},
        {TableViewRowAction::Style::Normal, QStringLiteral("Lower"),
         [&](const IndexPath& p) { ran << QStringLiteral("lower %1").arg(p.row()); }},
    };
    drag(5, {-120, 0});
    ASSERT_EQ(actionTitles(), (QStringList{"Remove", "Lower"}));
    const QList<QAbstractButton*> buttons = table->rowActionButtons();
    EXPECT_GT(buttons.at(0)->mapToGlobal(QPoint(0, 0)).x(), buttons.at(1)->mapToGlobal(QPoint(0, 0)).x());
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    testsupport::processEvents();
    EXPECT_EQ(ran, QStringList{"lower 5"});
    EXPECT_TRUE(rows.log.isEmpty()); // the delegate's actions replace the delete

    // A reload hides revealed actions.
    drag(5, {-120, 0});
    table->reloadData();
    EXPECT_FALSE(table->swipedRowIndexPath());
    EXPECT_TRUE(table->rowActionButtons().isEmpty());
}

} // namespace tableviewtest
