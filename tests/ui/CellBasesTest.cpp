#include "platform/uikit/ImageView.h"
#include "ui/base/VQCell.h"
#include "core/models/VQNCellData.h"
#include "ui/base/VQNTableViewCell.h"
#include "UiTestSupport.h"

#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

using platform::ui::EdgeInsets;
using platform::ui::TableViewCell;

// A list cell of a screen: counts how often its creation hook runs.
class CellBasesTestCell : public VQCell {
    Q_OBJECT
public:
    using VQCell::VQCell;
    int loads = 0;
    void cellDidLoaded() override { ++loads; }
};

namespace cellbasestest {

// Cells lay out on resize events, which a widget gets once it shows.
template <class Cell>
Cell* shown(Cell* cell, int width, int height)
{
    cell->resize(width, height);
    cell->show();
    return cell;
}

TEST(VQCellTest, BottomLineFollowsTheEdgesAndHidesWhileTheRowIsChosen)
{
    std::unique_ptr<VQCell> cell(shown(VQCell::initWithStyle(0, "Row"), 300, 44));
    cell->setBottomLineEdge(EdgeInsets{0, 20, 0, 10});
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->bottomLine()->geometry(), QRect(20, 43, 270, 1));

    // The last call decides, whichever of the two flags it sets.
    enum Op { Select, Deselect, Highlight, Unhighlight };
    struct Case {
        TableViewCell::SelectionStyle style;
        QList<Op> ops;
        qreal alpha;
    };
    const Case cases[] = {
        {TableViewCell::SelectionStyle::Default, {Select}, 0},
        {TableViewCell::SelectionStyle::Default, {Highlight}, 0},
        {TableViewCell::SelectionStyle::Default, {Select, Deselect}, 1},
        {TableViewCell::SelectionStyle::Default, {Highlight, Unhighlight, Select}, 0},
        {TableViewCell::SelectionStyle::None, {Select}, 1},
        {TableViewCell::SelectionStyle::None, {Highlight}, 1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<VQCell> row(VQCell::initWithStyle(0, "Row"));
        row->setSelectionStyle(c.style);
        for (Op op : c.ops) {
            if (op == Select || op == Deselect)
                row->setSelected(op == Select, false);
            else
                row->setHighlighted(op == Highlight, false);
        }
        EXPECT_EQ(row->bottomLine()->alpha(), c.alpha) << int(c.style) << " " << c.ops.size();
    }
}

TEST(VQCellTest, LabelsStartAtFifteenWithoutAnImageAndTheSubtitleFollowsTheTitle)
{
    std::unique_ptr<VQCell> plain(VQCell::initWithStyle(3, "Row"));
    plain->textLabel()->setText("标题");
    plain->detailTextLabel()->setText("说明");
    int layouts = 0;
    plain->setViewDidLayoutSubviewBlock([&](VQCell* cell) {
        EXPECT_EQ(cell, plain.get());
        ++layouts;
    });
    shown(plain.get(), 300, 60);
    EXPECT_EQ(plain->style(), 3);
    EXPECT_EQ(plain->textLabel()->x(), 15);
    EXPECT_EQ(plain->detailTextLabel()->x(), 15);
    EXPECT_EQ(layouts, 1);

    std::unique_ptr<VQCell> pictured(VQCell::initWithStyle(3, "Row"));
    QPixmap icon(30, 30);
    icon.fill(Qt::red);
    pictured->imageView()->setImage(icon);
    shown(pictured.get(), 300, 60);
    EXPECT_EQ(pictured->textLabel()->x(), 60);
    EXPECT_EQ(pictured->detailTextLabel()->x(), 60);
}

TEST(VQCellTest, BothCreationPathsApplyTheHouseStyleOnce)
{
    std::unique_ptr<CellBasesTestCell> coded(VQCell::initWithStyle<CellBasesTestCell>(1, "Row"));
    std::unique_ptr<CellBasesTestCell> loaded(VQCell::initWithNib<CellBasesTestCell>());
    EXPECT_EQ(coded->loads, 1);
    EXPECT_EQ(loaded->loads, 1);
    EXPECT_EQ(coded->style(), 1);
    EXPECT_EQ(loaded->style(), 0);
    EXPECT_EQ(coded->textLabel()->font().pixelSize(), 15);
    EXPECT_EQ(VQCell::cellIdentifier<CellBasesTestCell>(), "CellBasesTestCell");
    EXPECT_EQ(VQCell::cellIdentifier(), "VQCell");
    EXPECT_EQ(VQCell::cellRecommendedHeight(), 44);
}

TEST(VQNTableViewCellTest, RedrawingTheSeparatorReplacesIt)
{
    std::unique_ptr<VQNTableViewCell> cell(shown(platform::ui::instantiateFromNib<VQNTableViewCell>(), 300, 44));
    ASSERT_EQ(cell->lineViewSets().size(), 1);
    QWidget* line = *cell->lineViewSets().begin();
    EXPECT_EQ(line->geometry(), QRect(0, 43, 300, 1));
    EXPECT_EQ(line->grab().toImage().pixelColor(0, 0), QColor("#CCCCCC"));

    cell->setSeparatorColor(Qt::red);
    cell->setSeparatorColor(QColor("#0099CC"), EdgeInsets{0, 20, 0, 0});
    const QList<QWidget*> lines = cell->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    int drawn = 0;
    for (QWidget* w : lines)
        drawn += cell->lineViewSets().contains(w);
    ASSERT_EQ(cell->lineViewSets().size(), 1);
    EXPECT_EQ(drawn, 1);
    line = *cell->lineViewSets().begin();
    EXPECT_EQ(line->geometry(), QRect(20, 43, 280, 1));
    EXPECT_EQ(line->grab().toImage().pixelColor(0, 0), QColor("#0099CC"));

    cell->setSelected(true, false);
    EXPECT_TRUE(cell->selectedBackgroundView()->isVisibleTo(cell.get()));
    EXPECT_EQ(cell->selectedBackgroundView()->palette().color(QPalette::Window), QColor("#0099CC"));
}

TEST(CellModelTest, ModelsStartClearAndTilesForgetTheirModel)
{
    VQNCellData data;
    EXPECT_EQ(data.cellDataType(), 0);
    EXPECT_FALSE(data.controlEditable());

    uitest::NumberTile tile;
    tile.refreshUI(uitest::numberModel(7), 0);
    EXPECT_TRUE(tile.data());
    tile.refreshUI(nullptr, 0);
    EXPECT_FALSE(tile.data());
}

} // namespace cellbasestest

#include "CellBasesTest.moc"
