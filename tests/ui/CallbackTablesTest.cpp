#include "QuantityTestSupport.h"

#include "catalog/VQProductUnit.h"
#include "platform/uikit/TableViewCell.h"
#include "stock/VQDiscardReason.h"
#include "ui/base/VQNTableViewCell.h"
#include "ui/quantity/VQNDataSelectView.h"
#include "ui/quantity/VQNDataSelectViewCell.h"
#include "ui/tables/VQLoadingView.h"
#include "ui/tables/VQNHitTestTableView.h"
#include "ui/tables/VQNMoreCell.h"
#include "ui/tables/WELTableView.h"

#include "core/screens/VQViewManager.h"

#include <QLabel>

namespace {

using platform::ui::IndexPath;
using platform::ui::TableViewCell;
using platform::ui::ViewClass;

class NamedModel : public VQObject {
public:
    explicit NamedModel(QString name)
        : name(std::move(name))
    {
    }
    QString name;
};

// A cell that shows its model's name.
class NameCell : public VQNTableViewCell {
    Q_OBJECT
public:
    void configureCellWithModel(const std::shared_ptr<VQObject>& model) override
    {
        const auto named = std::dynamic_pointer_cast<NamedModel>(model);
        textLabel()->setText(named ? named->name : QStringLiteral("?"));
    }
};

// A plain cell without configureCellWithModel.
class PlainCell : public TableViewCell {
    Q_OBJECT
};

QList<std::shared_ptr<VQObject>> named(std::initializer_list<const char*> names)
{
    QList<std::shared_ptr<VQObject>> models;
    for (const char* n : names)
        models << std::make_shared<NamedModel>(QString::fromLatin1(n));
    return models;
}

class CallbackTablesTest : public quantitytest::QuantityTest {
protected:
    WELTableView* makeTable()
    {
        auto* table = new WELTableView(platform::ui::TableView::Style::Plain, &window);
        table->setGeometry(0, 0, 300, 400);
        table->initData();
        table->show();
        return table;
    }
    static QStringList rowTexts(WELTableView* table)
    {
        QStringList texts;
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            auto* cell = table->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
            texts << (cell ? cell->textLabel()->text() : QStringLiteral("<none>"));
        }
        return texts;
    }
};

TEST_F(CallbackTablesTest, ModelsAccumulateInOrderAndRowsFollowThem)
{
    auto* table = makeTable();
    QStringList selected;
    table->setupDataWithCellClass(ViewClass<TableViewCell>::of<NameCell>(), QStringLiteral("NameCellID"), 50,
                                  [&](const IndexPath& p) { selected << QString::number(p.row()); });
    table->reloadData();
    EXPECT_EQ(table->numberOfRowsInSection(0), 0) << "no models yet";

    table->addModels(named({"a", "b"}));
    table->addModels(named({"c", "d", "e"}));
    table->addModels(std::nullopt);
    table->reloadData();
    EXPECT_EQ(rowTexts(table), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(table->modelsAtIndexPath(IndexPath::forRow(5, 0)), nullptr);
    EXPECT_NE(table->modelsAtIndexPath(IndexPath::forRow(4, 3)), nullptr) << "the section is not looked at";
    EXPECT_EQ(table->rectForRowAtIndexPath(IndexPath::forRow(1, 0)).height(), 50);

    // A tap runs the select callback.
    quantitytest::tap(table->cellForRowAtIndexPath(IndexPath::forRow(2, 0)));
    EXPECT_EQ(selected, QStringList{"2"});

    table->removeModels();
    table->reloadData();
    EXPECT_EQ(table->numberOfRowsInSection(0), 0);
}

TEST_F(CallbackTablesTest, SecondSetUpKeepsModelsAndTheDeselectCallback)
{
    auto* table = makeTable();
    QStringList log;
    table->setupDataWithCellClass(
        ViewClass<TableViewCell>::of<NameCell>(), QStringLiteral("NameCellID"), 50,
        [&](const IndexPath& p) { log << QStringLiteral("first select %1").arg(p.row()); },
        [&](const IndexPath& p) { log << QStringLiteral("deselect %1").arg(p.row()); });
    table->addModels(named({"a", "b"}));
    WELDataSource* source = table->wDataSource();
    table->setupDataWithCellClass(ViewClass<TableViewCell>::of<NameCell>(), QStringLiteral("NameCellID"), 60,
                                  [&](const IndexPath& p) { log << QStringLiteral("select %1").arg(p.row()); });
    EXPECT_EQ(table->wDataSource(), source);
    table->reloadData();
    EXPECT_EQ(table->numberOfRowsInSection(0), 2);
    table->wDelegate()->didSelectRowAtIndexPath(table, IndexPath::forRow(1, 0));
    table->wDelegate()->didDeselectRowAtIndexPath(table, IndexPath::forRow(1, 0));
    EXPECT_EQ(log, (QStringList{"select 1", "deselect 1"}));
    EXPECT_EQ(table->rectForRowAtIndexPath(IndexPath::forRow(1, 0)).height(), 60);
}

TEST_F(CallbackTablesTest, HeadersOnlyAfterTheirSetUpAndPlainCellsStillGetRows)
{
    auto* table = makeTable();
    int configured = 0;
    table->setupDataWithCellClass(ViewClass<TableViewCell>::of<PlainCell>(), QStringLiteral("PlainCellID"), 44,
                                  nullptr);
    table->wDataSource()->cellConfigureBefore = [&](QWidget* cell, const WELDataSource::Model& model,
                                                    const IndexPath&) { configured += cell && model ? 1 : 0; };
    table->addModels(named({"a", "b", "c"}));
    table->reloadData();
    EXPECT_EQ(table->numberOfRowsInSection(0), 3);
    for (int row = 0; row < 3; ++row) {
        auto* cell = table->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
        ASSERT_NE(qobject_cast<PlainCell*>(cell), nullptr);
        EXPECT_TRUE(cell->textLabel()->text().isEmpty());
    }
    EXPECT_EQ(configured, 3);

    EXPECT_EQ(table->wDelegate()->heightForHeaderInSection(table, 0), 0);
    EXPECT_EQ(table->wDelegate()->viewForHeaderInSection(table, 0), nullptr);
    EXPECT_EQ(table->headerViewForSection(0), nullptr);

    table->setHeaderViewNibForClass(VQNDataSelectView::staticMetaObject, 30);
    table->reloadData();
    EXPECT_EQ(table->wDelegate()->heightForHeaderInSection(table, 0), 30);
    EXPECT_NE(qobject_cast<VQNDataSelectView*>(table->headerViewForSection(0)), nullptr);
    // A reload deletes the old header; the next one is a new view.
    table->reloadData();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(qobject_cast<VQNDataSelectView*>(table->headerViewForSection(0)), nullptr);
}

TEST_F(CallbackTablesTest, PagedListRowsAndTouchThroughTable)
{
    auto* more = platform::ui::instantiateFromNib<VQNMoreCell>();
    EXPECT_EQ(more->moreLabel->text(), QStringLiteral("加载更多"));
    delete more;
    auto* loading = qobject_cast<VQLoadingView*>(WELTableView::loadViewOfClass(VQLoadingView::staticMetaObject));
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isAnimating());
    delete loading;

    // Two rows of 50 in a 300-high table: the rows take touches only while
    // the table does not clip; its empty area never does.
    auto* table = new VQNHitTestTableView(platform::ui::TableView::Style::Plain, &window);
    table->setGeometry(0, 0, 300, 300);
    table->show();
    auto* source = new WELDataSource(QStringLiteral("NameCellID"), nullptr);
    source->addModels(named({"a", "b"}));
    table->registerCellClass<NameCell>(QStringLiteral("NameCellID"));
    table->setDataSource(source);
    table->setRowHeight(50);
    table->reloadData();
    auto* row = table->cellForRowAtIndexPath(IndexPath::forRow(1, 0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table->hitTest(QPointF(150, 75)), nullptr) << "clips by default";
    table->clipsToBounds = false;
    QWidget* hit = table->hitTest(QPointF(150, 75));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == row || row->isAncestorOf(hit));
    EXPECT_EQ(table->hitTest(QPointF(150, 250)), nullptr);
    table->setDataSource(nullptr);
    delete source;
}

class DataSelectViewTest : public quantitytest::QuantityTest {
protected:
    static std::shared_ptr<VQProductUnit> makeUnit(qint64 uid, const char* name)
    {
        auto u = std::make_shared<VQProductUnit>();
        u->uid = uid;
        u->name = QString::fromUtf8(name);
        return u;
    }
    VQNDataSelectView* open(const QList<std::shared_ptr<VQObject>>& objs, const std::shared_ptr<VQObject>& selected,
                            QList<std::shared_ptr<VQObject>>& picked)
    {
        auto* view = VQViewManager::loadViewOfClass<VQNDataSelectView>();
        EXPECT_NE(view, nullptr);
        view->initViewWithObjs(objs, selected, [&picked](const std::shared_ptr<VQObject>& o) { picked << o; });
        view->setParent(&window);
        view->setGeometry(10, 10, 200, 300);
        view->show();
        return view;
    }
};

TEST_F(DataSelectViewTest, PreselectedUnitIsSelectedAndReportedBeforeTheInitialiserReturns)
{
    const QList<std::shared_ptr<VQObject>> units{makeUnit(1, "A"), makeUnit(2, "B"), makeUnit(3, "C")};
    QList<std::shared_ptr<VQObject>> picked;
    // Another object with B's uid preselects B.
    auto* view = open(units, makeUnit(2, "other B"), picked);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first(), units.at(1));
    EXPECT_EQ(view->tableView->indexPathForSelectedRow(), IndexPath::forRow(1, 0)) << "kept across the resize";
    EXPECT_EQ(view->tableView->geometry(), view->rect());
    auto* cell = qobject_cast<VQNDataSelectViewCell*>(view->tableView->cellForRowAtIndexPath(IndexPath::forRow(2, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel->text(), QStringLiteral("C"));
}

TEST_F(DataSelectViewTest, WithoutPreselectionNothingRunsUntilATap)
{
    auto first = std::make_shared<VQDiscardReason>();
    first->uid = 7;
    first->detail = QStringLiteral("过期");
    auto second = std::make_shared<VQDiscardReason>();
    second->uid = 8;
    second->detail = QStringLiteral("破损");
    const QList<std::shared_ptr<VQObject>> reasons{first, second, std::make_shared<NamedModel>(QStringLiteral("x"))};
    for (const std::shared_ptr<VQObject>& selected :
         QList<std::shared_ptr<VQObject>>{nullptr, std::make_shared<NamedModel>(QStringLiteral("7"))}) {
        QList<std::shared_ptr<VQObject>> picked;
        auto* view = open(reasons, selected, picked);
        EXPECT_TRUE(picked.isEmpty());
        EXPECT_FALSE(view->tableView->indexPathForSelectedRow());
        auto* other = qobject_cast<VQNDataSelectViewCell*>(view->tableView->cellForRowAtIndexPath(IndexPath::forRow(2, 0)));
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->titleLabel->text(), QString());
        quantitytest::tap(view->tableView->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
        ASSERT_EQ(picked.size(), 1);
        EXPECT_EQ(picked.first(), first);
        delete view;
    }
}

} // namespace

#include "CallbackTablesTest.moc"
