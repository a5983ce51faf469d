#include "account/VQNStore.h"
#include "catalog/VQType.h"
#include "catalog/VQTypeDao.h"
#include "catalog/VQTypeOptionDao.h"
#include "core/CoreFixture.h"
#include "core/screens/VQViewManager.h"
#include "platform/uikit/IndexPath.h"
#include "settings/VQNBarcodeScalesSetting.h"
#include "stock/VQNSupplier.h"
#include "support/EventLoop.h"
#include "ui/selection/VQNGeneralSelectionCell.h"
#include "ui/selection/VQNGeneralSelectionView.h"
#include "ui/tables/WELTableView.h"
#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace generalselectiontest {

using platform::ui::IndexPath;

template <class T>
std::shared_ptr<T> entry(std::int64_t uid, const QString& name)
{
    auto e = std::make_shared<T>();
    e->uid = uid;
    e->name = name;
    return e;
}

std::shared_ptr<VQType> category(std::int64_t uid, std::int64_t parentUid, const QString& name)
{
    auto type = entry<VQType>(uid, name);
    type->parentUid = parentUid;
    return type;
}

// The popup shown on its own, over the real database (group rows look up
// their parent category's name).
class GeneralSelectionTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        VQDBManager::initDB();
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQTypeDao::createTableWithDB(db));
            ASSERT_TRUE(VQTypeOptionDao::createTableWithDB(db));
        });
        view.reset(VQViewManager::loadViewOfClass<VQNGeneralSelectionView>());
        ASSERT_NE(view, nullptr);
    }
    void open(const VQNGeneralSelectionView::Datas& datas, const std::shared_ptr<VQObject>& preselected,
              std::int64_t type)
    {
        view->initWithDatas(
            datas, preselected, type, [this] { ++cancels; }, [this](std::shared_ptr<VQObject> chosen) { confirmed << chosen; });
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        testsupport::processEvents();
    }
    std::optional<int> selectedRow() const
    {
        const auto path = view->tableView->indexPathForSelectedRow();
        return path ? std::optional<int>(path->row()) : std::nullopt;
    }
    void tapRow(int row)
    {
        auto* cell = view->tableView->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
        ASSERT_NE(cell, nullptr) << row;
        QTest::mouseClick(cell, Qt::LeftButton);
        testsupport::processEvents();
    }
    void tap(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    std::unique_ptr<VQNGeneralSelectionView> view;
    int cancels = 0;
    QList<std::shared_ptr<VQObject>> confirmed;
};

TEST_F(GeneralSelectionTest, OneLevelByUidSelectsThePreselectedRowAndConfirmsItAtOnce)
{
    const VQNGeneralSelectionView::Datas suppliers{entry<VQNSupplier>(1, QStringLiteral("甲")),
                                                   entry<VQNSupplier>(2, QStringLiteral("乙")),
                                                   entry<VQNSupplier>(3, QStringLiteral("丙")),
                                                   entry<VQNSupplier>(4, QStringLiteral("丁"))};
    open(suppliers, entry<VQNSupplier>(3, QStringLiteral("renamed")), 0);
    EXPECT_EQ(selectedRow(), 2);
    EXPECT_EQ(view->titleLabel->text(), QStringLiteral("选择门店"));
    tap(view->okButton);
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_EQ(confirmed.first(), suppliers.at(2));
}

TEST_F(GeneralSelectionTest, NameModeMatchesAnotherObjectByName)
{
    const VQNGeneralSelectionView::Datas forms{entry<VQNBarcodeScalesSetting>(1, QStringLiteral("18位")),
                                               entry<VQNBarcodeScalesSetting>(2, QStringLiteral("13位")),
                                               entry<VQNBarcodeScalesSetting>(3, QStringLiteral("F2"))};
    open(forms, entry<VQNBarcodeScalesSetting>(99, QStringLiteral("13位")), 2);
    EXPECT_EQ(selectedRow(), 1);
    tapRow(2);
    tap(view->okButton);
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_EQ(confirmed.first(), forms.at(2));
}

TEST_F(GeneralSelectionTest, TwoLevelsOpenTheGroupOnItsChoiceAndBackRestoresThePreselection)
{
    auto drinks = std::make_shared<VQNGeneralSelectionGroup>();
    drinks->items = {category(21, 2, QStringLiteral("果汁")), category(22, 2, QStringLiteral("咖啡")),
                     category(23, 2, QStringLiteral("茶"))};
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `type`(`uid`,`name`,`parentUid`) values(?,?,?)"),
                                     QStringLiteral("2"), QStringLiteral("饮料"), QStringLiteral("0")));
    });
    const VQNGeneralSelectionView::Datas datas{category(1, 0, QStringLiteral("面包")), drinks,
                                               category(3, 0, QStringLiteral("蛋糕"))};
    open(datas, category(22, 2, QStringLiteral("咖啡")), 1);
    view->getSecondTitleBlock = [](std::shared_ptr<VQNGeneralSelectionGroup>) { return QStringLiteral("饮料类"); };
    EXPECT_EQ(selectedRow(), std::nullopt);
    EXPECT_EQ(view->obj, drinks->items.at(1));

    auto* groupCell = qobject_cast<VQNGeneralSelectionCell*>(
        view->tableView->cellForRowAtIndexPath(IndexPath::forRow(1, 0)));
    ASSERT_NE(groupCell, nullptr);
    EXPECT_EQ(groupCell->stateImageName(), QStringLiteral("n_go_into.png"));
    EXPECT_EQ(groupCell->nameLabel->text(), QStringLiteral("饮料")) << "a group shows its parent category's name";

    tapRow(1);
    EXPECT_TRUE(view->isSecond);
    EXPECT_TRUE(view->titleLabel->isHidden());
    EXPECT_TRUE(view->backView->isVisible());
    EXPECT_EQ(view->backTitleLabel->text(), QStringLiteral("饮料类"));
    EXPECT_EQ(selectedRow(), 1);
    uitest::saveScreenshot(view.get(), QStringLiteral("general-selection-second-level.png"));

    tapRow(0);
    EXPECT_EQ(view->obj, drinks->items.at(0));
    tap(view->backButton);
    EXPECT_FALSE(view->isSecond);
    EXPECT_TRUE(view->titleLabel->isVisible());
    EXPECT_EQ(view->obj, drinks->items.at(1));

    tap(view->okButton);
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_EQ(confirmed.first(), drinks->items.at(1));
}

TEST_F(GeneralSelectionTest, CloseAndCancelRunOnlyTheCancelAction)
{
    open({entry<VQNSupplier>(1, QStringLiteral("甲"))}, nullptr, 0);
    EXPECT_EQ(view->obj, nullptr);
    tap(view->closeButton);
    tap(view->cancelButton);
    EXPECT_EQ(cancels, 2);
    EXPECT_TRUE(confirmed.isEmpty());
    tap(view->okButton);
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_EQ(confirmed.first(), nullptr) << "nothing preselected: confirm hands none";
}

TEST_F(GeneralSelectionTest, StoresShowTheirCompanyAndAreHandedOnAsChosen)
{
    const auto store = [](std::int64_t id, const char16_t* company) {
        return VQNStore::fromJson(QJsonObject{{QStringLiteral("id"), static_cast<qint64>(id)},
                                              {QStringLiteral("company"), QString::fromUtf16(company)},
                                              {QStringLiteral("account"), QStringLiteral("acc%1").arg(id)}});
    };
    const VQNGeneralSelectionView::Datas stores{std::shared_ptr<VQObject>(store(7, u"总店")),
                                                std::shared_ptr<VQObject>(store(8, u"东门店"))};
    open(stores, nullptr, 0);
    auto* cell = qobject_cast<VQNGeneralSelectionCell*>(
        view->tableView->cellForRowAtIndexPath(IndexPath::forRow(1, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->nameLabel->text(), QStringLiteral("东门店"));
    tapRow(1);
    tap(view->okButton);
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_EQ(confirmed.first(), stores.at(1));
}

} // namespace generalselectiontest
