// The category bar's tiles and the second-level popup.
#include "GridFixture.h"

#include "catalog/VQType.h"
#include "core/database/VQOptionDao.h"
#include "sale/grid/screens/VQNSecondLevelTypeCell.h"
#include "sale/grid/screens/VQNSecondLevelTypeTextView.h"
#include "sale/grid/screens/VQNSecondLevelTypeView.h"
#include "sale/grid/screens/VQNTypeCell.h"
#include "ui/base/VQNCollectionView.h"

#include <QLabel>

namespace gridtest {
namespace {

class CategoriesTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        window.resize(1000, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    static void addType(std::int64_t uid, std::int64_t parent, const QString& name)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("type"), {{QStringLiteral("uid"), QString::number(uid)},
                                                       {QStringLiteral("parentUid"), QString::number(parent)},
                                                       {QStringLiteral("name"), name},
                                                       {QStringLiteral("enabled"), 1}}));
    }
    static std::shared_ptr<VQType> type(std::int64_t uid, const QString& name)
    {
        auto made = std::make_shared<VQType>();
        made->uid = uid;
        made->name = name;
        return made;
    }
    static QList<std::shared_ptr<VQType>> types(int count)
    {
        QList<std::shared_ptr<VQType>> list;
        for (int i = 0; i < count; ++i)
            list << type(100 + i, QStringLiteral("分类%1").arg(i + 1));
        return list;
    }

    VQNTypeCell* typeCell()
    {
        auto* cell = new VQNTypeCell(&window);
        cell->awakeFromNib();
        cell->setGeometry(0, 0, 120, 80);
        cell->show();
        return cell;
    }

    QWidget window;
};

TEST_F(CategoriesTest, MarkUnderTheNameOnlyWithSecondLevelCategoriesOnOffer)
{
    addType(1, 0, QStringLiteral("饮品"));
    addType(11, 1, QStringLiteral("热饮"));
    addType(2, 0, QStringLiteral("主食"));
    auto* cell = typeCell();

    struct Case {
        const char* name;
        const char* option;
        std::int64_t uid;
        bool mark;
    };
    const Case cases[] = {
        {"option off, has children", "0", 1, false},
        {"option on, has children", "1", 1, true},
        {"option on, no children", "1", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(VQOptionDao::setOptionValue(QString::fromLatin1(c.option), QStringLiteral("vq_display_second_product_type")));
        cell->refreshUI(type(c.uid, QStringLiteral("名")), 3);
        EXPECT_EQ(cell->ellipsisLabel->isVisible(), c.mark);
        EXPECT_TRUE(cell->nameLabel->isVisible());
        EXPECT_FALSE(cell->addImageView->isVisible());
        EXPECT_EQ(cell->selectedIndex, 3);
    }
    EXPECT_EQ(cell->ellipsisLabel->geometry(), QRect(39, 68, 42, 8));
    EXPECT_EQ(cell->addImageView->geometry(), QRect(48, 28, 24, 24));

    // The add tile shows only its image.
    cell->refreshUI(type(0, QString()), 0);
    EXPECT_TRUE(cell->addImageView->isVisible());
    EXPECT_FALSE(cell->nameLabel->isVisible());
    EXPECT_FALSE(cell->ellipsisLabel->isVisible());
}

TEST_F(CategoriesTest, PopupGeometryForOneThreeSevenAndThirtyCategories)
{
    const QSizeF tileSize(100, 70);
    struct Case {
        int count;
        qint64 rank;
        qint64 row;
        qreal fittedHeight; // the grid's content (top inset, rows, gaps), 400 at most
    };
    const Case cases[] = {
        {1, 1, 1, 86},
        {3, 3, 1, 86},
        {7, 5, 2, 164},
        {30, 5, 5, 400}, // six rows of tiles need 476: the grid scrolls
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto* popup = new VQNSecondLevelTypeView(&window);
        std::optional<QSizeF> reported;
        popup->refreshUIWithTypes(types(c.count), tileSize, [&](qreal w, qreal h) { reported = QSizeF(w, h); },
                                  [](const platform::ui::IndexPath&) {});
        popup->show();
        const qreal gridWidth = c.rank * 100 + (c.rank - 1) * 8 + 32;
        EXPECT_EQ(popup->rank, c.rank);
        EXPECT_EQ(popup->row, c.row);
        EXPECT_EQ(popup->collectionViewFrame,
                  QRectF(50, popup->upArrowImageViewHeight, gridWidth, c.row * tileSize.height()));
        EXPECT_EQ(popup->size(), QSize(qRound(132 + gridWidth), qRound(150 + c.row * tileSize.height())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return reported.has_value(); }, 5000));
        testsupport::processEvents();
        EXPECT_EQ(reported->width(), gridWidth + 32);
        EXPECT_EQ(reported->height(), c.fittedHeight + popup->upArrowImageViewHeight + 36);

        // Never more than five tiles per row.
        const auto cells = popup->productTypesCollectionView->findChildren<VQNSecondLevelTypeCell*>();
        QSet<int> lefts;
        for (auto* cell : cells)
            if (cell->isVisible())
                lefts.insert(cell->geometry().x());
        EXPECT_LE(lefts.size(), 5);
        EXPECT_EQ(lefts.size(), c.rank);
        EXPECT_EQ(popup->productTypesCollectionView->height(), qRound(c.fittedHeight));
        if (c.count == 1)
            popup->grab().save(artifactPath(QStringLiteral("grid_second_level_popup_1.png")));
        if (c.count == 7)
            popup->grab().save(artifactPath(QStringLiteral("grid_second_level_popup_7.png")));
        if (c.count == 30)
            popup->grab().save(artifactPath(QStringLiteral("grid_second_level_popup_30.png")));
        delete popup;
    }
}

TEST_F(CategoriesTest, ATappedTileReportsItsIndexPathOnce)
{
    auto* popup = new VQNSecondLevelTypeView(&window);
    QList<platform::ui::IndexPath> chosen;
    popup->refreshUIWithTypes(types(7), QSizeF(100, 50), [](qreal, qreal) {},
                              [&](const platform::ui::IndexPath& path) { chosen << path; });
    popup->show();
    testsupport::processEvents();
    VQNSecondLevelTypeCell* sixth = nullptr;
    for (auto* cell : popup->productTypesCollectionView->findChildren<VQNSecondLevelTypeCell*>())
        if (cell->isVisible() && cell->type && cell->type->uid == 105)
            sixth = cell;
    ASSERT_TRUE(sixth);
    QTest::mouseClick(sixth, Qt::LeftButton);
    testsupport::processEvents();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first().row(), 5);
    EXPECT_EQ(sixth->nameLabel->palette().color(QPalette::WindowText), QColor(Qt::white));

    popup->setUpArrowImageViewCenterX(200);
    EXPECT_EQ(popup->upArrowImageView->geometry().center().x() + 1, 200);

    VQNSecondLevelTypeTextView caption(&window);
    caption.setDisplayText(QStringLiteral("饮品/热饮"));
    EXPECT_EQ(caption.nameLabel->text(), QStringLiteral("饮品/热饮"));
}

} // namespace
} // namespace gridtest
