#include "catalog/VQProductDao.h"
#include "core/CoreFixture.h"
#include "reservations/VQNReservationDepositTime.h"
#include "reservations/VQNReservationDepositTimeGroupList.h"
#include "reservations/screens/FLGridItem.h"
#include "reservations/screens/FLGridView.h"
#include "reservations/screens/VQNTimeGroupListView.h"
#include "reservations/screens/VQNTimeView.h"
#include "reservations/screens/VQNewReservationDepositOrderView.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace timetablecellstest {

std::shared_ptr<VQNReservationDeposit> deposit(const char* name, std::int64_t status, const char* begin = "2024-05-03 09:00:00",
                                               std::int64_t initIndex = -1)
{
    auto d = std::make_shared<VQNReservationDeposit>();
    d->customerName = QString::fromUtf8(name);
    d->status = status;
    d->beginDateTime = QString::fromLatin1(begin);
    d->initIndex = initIndex;
    return d;
}

TEST(TimetableCellsTest, StripsSplitIntoWholeSubSlotsAndReportTapsOnTheCell)
{
    struct Case {
        double width;
        QList<QRectF> slots;
    };
    const QList<Case> cases = {
        {240, {QRectF(1, 1, 118, 93), QRectF(121, 1, 118, 93)}},
        {350, {QRectF(1, 1, 118, 93), QRectF(121, 1, 118, 93)}}, // the remainder gets none
        {100, {}},
    };
    const auto cell = std::make_shared<VQNReservationDepositTimeGroupList>();
    for (const Case& c : cases) {
        VQNTimeGroupListView strip(QRectF(0, 0, c.width, 95), 120, cell, nullptr);
        QList<QRectF> frames;
        for (const auto& model : strip.models)
            frames << model->frame;
        EXPECT_EQ(frames, c.slots) << c.width;
    }

    QList<std::shared_ptr<VQNReservationDepositTimeGroupList>> tapped;
    VQNTimeGroupListView strip(QRectF(0, 0, 240, 95), 120, cell, [&](const auto& t) { tapped << t; });
    strip.show();
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(200, 80));
    EXPECT_EQ(tapped, (QList<std::shared_ptr<VQNReservationDepositTimeGroupList>>{cell}));
    VQNTimeGroupListView silent(QRectF(0, 0, 240, 95), 120, cell, nullptr);
    silent.show();
    QTest::mouseClick(&silent, Qt::LeftButton, {}, QPoint(10, 10)); // no block: nothing happens
}

TEST(TimetableCellsTest, BlocksTakeTheirStatusLookAndAContinuationShowsOnlyItsColour)
{
    struct Case {
        std::int64_t status;
        const char* background; // empty: transparent
        const char* name;
        const char* icon;
        bool mark;
    };
    const Case cases[] = {
        {0, "#fcf3f3", "#ff353c", "user 3", false}, {1, "#f0f0f3", "#333333", "user", true},
        {2, "#eef9f5", "#00a94d", "user 2", false}, {-1, "#eef9f5", "#00a94d", "user 2", false},
        {-2, "#eef9f5", "#00a94d", "user 2", false}, {7, "", "", "user", false},
    };
    for (const Case& c : cases) {
        VQNewReservationDepositOrderView block;
        block.refreshFrame(QRectF(1, 1, 118, 93), deposit("王芳", c.status), false);
        EXPECT_EQ(block.backgroundColor().isValid() ? block.backgroundColor().name() : QString(),
                  QString::fromLatin1(c.background))
            << c.status;
        EXPECT_EQ(block.nameColor().isValid() ? block.nameColor().name() : QString(), QString::fromLatin1(c.name))
            << c.status;
        EXPECT_EQ(block.peopleImageName(), QString::fromUtf8(c.icon)) << c.status;
        EXPECT_EQ(block.completeMarkShown(), c.mark) << c.status;
        EXPECT_EQ(block.nameText(), QStringLiteral("王芳"));
        EXPECT_EQ(block.geometry(), QRect(1, 1, 118, 93));
    }
    VQNewReservationDepositOrderView continued;
    continued.refreshFrame(QRectF(1, -3, 118, 97), deposit("王芳", 1), true);
    EXPECT_EQ(continued.backgroundColor().name(), QStringLiteral("#f0f0f3"));
    EXPECT_TRUE(continued.detailsHidden());
    EXPECT_FALSE(continued.completeMarkShown());

    // What is drawn: the name in its colour on the background; a continuation only the background.
    const auto namePixels = [](VQNewReservationDepositOrderView& block) {
        QImage image(block.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        block.render(&image);
        int count = 0;
        for (int y = 4; y < 22; ++y)
            for (int x = 6; x < block.width() - 32; ++x)
                count += QColor(image.pixel(x, y)).red() > 200 && QColor(image.pixel(x, y)).green() < 150;
        return count;
    };
    VQNewReservationDepositOrderView reserved;
    reserved.refreshFrame(QRectF(1, 1, 118, 93), deposit("王芳", 0), false);
    EXPECT_GT(namePixels(reserved), 10);
    VQNewReservationDepositOrderView tail;
    tail.refreshFrame(QRectF(1, 1, 118, 93), deposit("王芳", 0), true);
    EXPECT_EQ(namePixels(tail), 0);

    // The background is a rectangle with smoothed corners of 2, as if drawn
    // as one path (the corners' smoothing may differ by a shade).
    QImage drawn(tail.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    tail.render(&drawn);
    QImage expected(tail.size(), QImage::Format_ARGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(tail.rect()), 2, 2);
        painter.fillPath(path, tail.backgroundColor());
    }
    int worst = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor a(drawn.pixel(x, y));
            const QColor b(expected.pixel(x, y));
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    }
    EXPECT_LE(worst, 16);
    EXPECT_EQ(drawn.pixel(drawn.width() / 2, drawn.height() / 2), expected.pixel(drawn.width() / 2, drawn.height() / 2));
}

class TimetableProductsTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        startDatabase();
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
            ASSERT_TRUE(VQProductDao::createTableWithDB(db));
            const struct {
                const char* uid;
                const char* name;
                int enabled;
            } rows[] = {{"11", "洗剪吹", 1}, {"12", "染发", 1}, {"13", "烫发", 0}, {"14", "护理", 1}, {"15", "按摩", 1}};
            for (const auto& row : rows)
                ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `product`(`uid`,`name`,`enabled`) values(?,?,?)"),
                                             {QString::fromLatin1(row.uid), QString::fromUtf8(row.name), row.enabled}));
        }));
    }

    static std::shared_ptr<VQNReservationDeposit> withProducts(std::initializer_list<const char*> uids)
    {
        auto d = deposit("李雷", 0);
        d->products.emplace();
        for (const char* uid : uids) {
            auto product = std::make_shared<VQNReservationDepositProduct>();
            product->productUid = QString::fromLatin1(uid);
            d->products->append(product);
        }
        return d;
    }

    static QStringList lines(const VQNewReservationDepositOrderView& block)
    {
        return block.productTexts();
    }
};

TEST_F(TimetableProductsTest, TheFirstThreeProductsShowByNameAndMissingOnesLeaveTheirLineEmpty)
{
    VQNewReservationDepositOrderView block;
    // The third is disabled in the catalogue; five in all end the third line with "...".
    block.setDeposit(withProducts({"11", "12", "13", "14", "15"}));
    EXPECT_EQ(lines(block), (QStringList{QStringLiteral("・洗剪吹"), QStringLiteral("・染发"), QStringLiteral("...")}));
    block.setDeposit(withProducts({"99", "12"}));
    EXPECT_EQ(lines(block), (QStringList{QString(), QStringLiteral("・染发"), QString()}));
}

// A timetable of a time column and one guider column holding two sub-slots:
// the header row and two half hours.
class TimetableGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setNumberOfRow(3);
        grid.setNumberOfcolumn(2);
        grid.columnWidthList = {90, 240};
        grid.setMinHeight(95);
        const char* marks[] = {"2024-05-03 08:00:00", "2024-05-03 09:00:00", "2024-05-03 09:30:00", "2024-05-03 10:00:00"};
        for (int r = 0; r < 3; ++r) {
            auto time = std::make_shared<VQNReservationDepositTime>();
            time->beginTime = r == 0 ? QString() : QString::fromLatin1(marks[r]);
            time->endTime = QString::fromLatin1(r == 0 ? marks[0] : marks[r + 1]);
            grid.setItem(FLGridItem::withObj(time), {std::uint64_t(r), 0});
            if (r == 0)
                continue;
            cells[r] = std::make_shared<VQNReservationDepositTimeGroupList>();
            cells[r]->beginTime = time->beginTime;
            cells[r]->endTime = time->endTime;
            auto item = FLGridItem::withObj(cells[r]);
            item->clickHandleOrderBlock = [this](const auto& d) { tappedDeposits << d; };
            item->clickHandleTimeGroupListBlock = [this](const auto& c) { tappedCells << c; };
            grid.setItem(item, {std::uint64_t(r), 1});
        }
        grid.resize(330, 285);
    }

    template <class T>
    QList<T*> children(QWidget* parent) const
    {
        return parent->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly);
    }
    VQNTimeGroupListView* strip(int row) const
    {
        for (auto* s : children<VQNTimeGroupListView>(const_cast<FLGridView*>(&grid)))
            if (s->timeGroupList == cells[row])
                return s;
        return nullptr;
    }
    static VQNewReservationDepositOrderView* blockIn(VQNTimeGroupListView* s, int slot)
    {
        return qobject_cast<VQNewReservationDepositOrderView*>(s->models.value(slot) ? s->models[slot]->view.data() : nullptr);
    }

    FLGridView grid;
    std::shared_ptr<VQNReservationDepositTimeGroupList> cells[3];
    QList<std::shared_ptr<VQNReservationDeposit>> tappedDeposits;
    QList<std::shared_ptr<VQNReservationDepositTimeGroupList>> tappedCells;
};

TEST_F(TimetableGridTest, RowsAreLabelledWithTheirEndAndReservationsKeepTheirSubSlotDownTheColumn)
{
    const auto held = deposit("甲", 0, "2024-05-03 09:30:00", 1);     // holds sub-slot 1
    const auto long_ = deposit("乙", 2, "2024-05-03 09:00:00");        // 09:00 to 10:00, takes slot 0
    const auto late = deposit("丙", 0, "2024-05-03 09:00:00");         // finds no free slot in the second row
    const auto stray = deposit("丁", 0, "2024-05-03 09:00:00", 5);     // a slot the strip does not have
    cells[1]->timeGourp = {long_, stray};
    cells[2]->timeGourp = {late, long_, held};
    grid.calculateForDisplay();
    grid.show();

    QStringList labels;
    for (auto* time : children<VQNTimeView>(&grid))
        labels << time->timeLabel()->text();
    EXPECT_EQ(labels, (QStringList{QStringLiteral("08:00"), QStringLiteral("09:30"), QStringLiteral("10:00")}));

    VQNTimeGroupListView* first = strip(1);
    VQNTimeGroupListView* second = strip(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->geometry(), QRect(90, 95, 240, 95));
    ASSERT_TRUE(blockIn(first, 0));
    EXPECT_EQ(blockIn(first, 0)->deposit(), long_);
    EXPECT_EQ(blockIn(first, 1), nullptr);
    EXPECT_EQ(children<VQNewReservationDepositOrderView>(first).size(), 1) << "the stray reservation gets no block";
    EXPECT_EQ(long_->initIndex, 0);

    // Second half hour: the held slot first, then the long reservation keeps slot 0
    // as a continuation, and the late one finds none.
    ASSERT_TRUE(blockIn(second, 0) && blockIn(second, 1));
    EXPECT_EQ(blockIn(second, 1)->deposit(), held);
    EXPECT_EQ(blockIn(second, 0)->deposit(), long_);
    EXPECT_EQ(blockIn(second, 0)->geometry(), QRect(1, -3, 118, 97));
    EXPECT_TRUE(blockIn(second, 0)->detailsHidden());
    EXPECT_FALSE(blockIn(second, 1)->detailsHidden());
    EXPECT_EQ(late->initIndex, -1);
    EXPECT_EQ(children<VQNewReservationDepositOrderView>(second).size(), 2);

    QTest::mouseClick(blockIn(second, 1), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(tappedDeposits, (QList<std::shared_ptr<VQNReservationDeposit>>{held}));
    EXPECT_TRUE(tappedCells.isEmpty());
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(200, 50)); // the free sub-slot
    EXPECT_EQ(tappedCells, (QList<std::shared_ptr<VQNReservationDepositTimeGroupList>>{cells[1]}));
}

} // namespace timetablecellstest
