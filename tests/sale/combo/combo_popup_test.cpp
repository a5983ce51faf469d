#include "ComboFixture.h"

#include "promotion/VQNLockPromotionComboGroup.h"
#include "sale/attributes/screens/VQProductAttributeSelectView.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/combo/screens/VQPromotionComboModifyProductQuantityView.h"
#include "sale/order/VQOrderManager.h"
#include "ui/popups/VQBlurViewControl.h"
#include "platform/uikit/ScrollView.h"
#include "platform/uikit/ViewTag.h"

#include <QJsonObject>
#include <QTest>

using namespace combotest;

namespace {

// A burger combo: the burger fixed, one drink of two, three snacks of four.
class ComboPopupTest : public ComboTest {
public:
    void SetUp() override
    {
        ComboTest::SetUp();
        addProduct(1, QStringLiteral("25"), {{QStringLiteral("name"), QStringLiteral("汉堡")}});
        addProduct(2, QStringLiteral("8"), {{QStringLiteral("name"), QStringLiteral("可乐")}});
        addProduct(3, QStringLiteral("8"), {{QStringLiteral("name"), QStringLiteral("雪碧")}});
        for (int uid = 11; uid <= 14; ++uid)
            addProduct(uid, QStringLiteral("6"));
        group(41, QStringLiteral("汉堡套餐"), "29.9");
        optionPackage(61, QStringLiteral("饮料"), 1);
        optionPackage(62, QStringLiteral("小食"), 3);
        row(41, 1, "1");
        row(41, 2, "1", 61);
        row(41, 3, "1", 61, "3");
        for (int uid = 11; uid <= 14; ++uid)
            row(41, uid, "1", 62);
    }

    void fillSnacks()
    {
        for (int i : {3, 4, 5})
            popup->tapPromotionComboProductView(tile(i));
    }
};

TEST_F(ComboPopupTest, TheGridTakesItsColumnsFromThePopupWidth)
{
    struct Case {
        int width;
        QList<double> xs; // of the four snacks
        double secondRowStep; // y of the fourth snack less the first's
    };
    for (const Case& c : {Case{243, {16.5, 16.5, 16.5, 16.5}, 3 * 76.5}, Case{500, {16.5, 243, 16.5, 243}, 76.5},
                          Case{700, {16.5, 243, 469.5, 16.5}, 76.5}}) {
        SCOPED_TRACE(c.width);
        open(41, c.width);
        ASSERT_EQ(popup->promotionComboProductViewList.size(), 7);
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(popup->frameOfTile(tile(3 + i)).x(), c.xs.at(i));
        EXPECT_DOUBLE_EQ(popup->frameOfTile(tile(6)).y() - popup->frameOfTile(tile(3)).y(), c.secondRowStep);
    }
    // At 700 the default group's one tile, the drinks' one row, then two rows of snacks.
    EXPECT_DOUBLE_EQ(popup->frameOfTile(tile(0)).y(), 60);
    EXPECT_DOUBLE_EQ(popup->frameOfTile(tile(1)).y(), 60 + 60 + 60);
    EXPECT_DOUBLE_EQ(popup->frameOfTile(tile(3)).y(), 180 + 60 + 60);
}

TEST_F(ComboPopupTest, HeadersAndPreselection)
{
    open(41);
    EXPECT_EQ(popup->nameLabel->text(), QStringLiteral("汉堡套餐"));
    EXPECT_TRUE(popup->sellPriceLabel->text().endsWith(QStringLiteral("29.9")));
    EXPECT_EQ(popup->addButton->text(), QStringLiteral("加入"));
    EXPECT_EQ(popup->delButton->text(), QStringLiteral("删除"));
    // The fixed burger at its pieces, the first drink, no snacks.
    EXPECT_EQ(pieces(0), 1u);
    EXPECT_EQ(pieces(1), 1u);
    EXPECT_EQ(pieces(2), 0u);
    EXPECT_EQ(pieces(3) + pieces(4) + pieces(5) + pieces(6), 0u);
    EXPECT_EQ(header(0), QStringLiteral("默认分组"));
    EXPECT_EQ(header(1), QStringLiteral("饮料"));
    EXPECT_EQ(header(2), QStringLiteral("小食 4选3 请再选择 3 件"));
    EXPECT_EQ(countText(), QStringLiteral("0"));
    fillSnacks();
    EXPECT_EQ(header(2), QStringLiteral("小食"));
    EXPECT_EQ(popup->quantity, 1);
}

TEST_F(ComboPopupTest, AProductNeedingAttributesIsNotPreselected)
{
    requireAttributes(2);
    requireAttributes(1);
    open(41);
    EXPECT_EQ(pieces(0), 0u); // even in the fixed group
    EXPECT_EQ(pieces(1), 0u);
    EXPECT_EQ(header(1), QStringLiteral("饮料 2选1 请再选择 1 件"));
}

TEST_F(ComboPopupTest, SingleChoiceTapsMoveAndClearTheChoice)
{
    open(41);
    fillSnacks();
    ASSERT_EQ(popup->quantity, 1);
    popup->tapPromotionComboProductView(tile(2));
    EXPECT_EQ(pieces(1), 0u);
    EXPECT_EQ(pieces(2), 1u);
    EXPECT_EQ(tile(2)->checkedStatusImageName(), QStringLiteral("bg_checked_for_promotion_combo"));
    EXPECT_EQ(tile(1)->checkedStatusImageName(), QStringLiteral("bg_unchecked_for_promotion_combo"));
    EXPECT_FALSE(popup->comboModifyProductQuantityView->isVisible());
    popup->tapPromotionComboProductView(tile(2));
    EXPECT_EQ(pieces(2), 0u);
    EXPECT_EQ(popup->quantity, 0);
    EXPECT_EQ(countText(), QStringLiteral("0"));
}

TEST_F(ComboPopupTest, AFullOptionGroupIgnoresFurtherTaps)
{
    open(41);
    popup->show();
    fillSnacks();
    EXPECT_EQ(pieces(3) + pieces(4) + pieces(5), 3u);
    popup->tapPromotionComboProductView(tile(3)); // holds a piece: nothing changes
    EXPECT_EQ(pieces(3), 1u);
    EXPECT_TRUE(popup->comboModifyProductQuantityView->isVisible());
    popup->tapPromotionComboProductView(tile(6)); // holds none: the editor goes
    EXPECT_EQ(pieces(6), 0u);
    EXPECT_FALSE(popup->comboModifyProductQuantityView->isVisible());
    // The editor's + beyond the group's limit alerts and changes nothing.
    popup->tapPromotionComboProductView(tile(5));
    popup->comboModifyProductQuantityView->increase();
    EXPECT_EQ(pieces(5), 1u);
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("数量修改有误，请移除该分组其他商品数量")});
}

TEST_F(ComboPopupTest, TheComboCountFallsBackWhenATileChanges)
{
    open(41);
    fillSnacks();
    popup->increase();
    popup->increase();
    EXPECT_EQ(countText(), QStringLiteral("3"));
    popup->decrease();
    EXPECT_EQ(popup->quantity, 2);
    // Moving the drink keeps the rule met, and the count goes back to 1.
    popup->tapPromotionComboProductView(tile(2));
    EXPECT_EQ(popup->quantity, 1);
    popup->decrease();
    EXPECT_EQ(popup->quantity, 1);
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("选择的商品已满足套餐规则")});
    // A snack less: the rule fails, + alerts and leaves 0.
    popup->tapPromotionComboProductView(tile(3));
    popup->comboModifyProductQuantityView->decrease();
    EXPECT_EQ(popup->quantity, 0);
    popup->increase();
    EXPECT_EQ(popup->quantity, 0);
    EXPECT_EQ(alerts().last(), QStringLiteral("未满足套餐规则，请选择商品"));
}

TEST_F(ComboPopupTest, ADefaultGroupTapTogglesBetweenNoneAndTheRowsPieces)
{
    group(42, QStringLiteral("双人餐"), "50");
    row(42, 1, "2");
    row(42, 2, "1");
    open(42);
    EXPECT_EQ(pieces(0), 2u);
    EXPECT_EQ(popup->quantity, 1);
    popup->tapPromotionComboProductView(tile(0));
    EXPECT_EQ(pieces(0), 0u);
    EXPECT_EQ(pieces(1), 1u); // the group's other product is untouched
    EXPECT_EQ(popup->quantity, 0);
    popup->tapPromotionComboProductView(tile(0));
    EXPECT_EQ(pieces(0), 2u);
    EXPECT_EQ(popup->quantity, 1);
}

TEST_F(ComboPopupTest, AFractionalPieceCountCanNeverBeMet)
{
    group(44, QStringLiteral("称重套餐"), "30");
    row(44, 1, "1.5");
    open(44);
    EXPECT_EQ(pieces(0), 1u);
    EXPECT_EQ(popup->quantity, 0);
    popup->tapPromotionComboProductView(tile(0));
    popup->tapPromotionComboProductView(tile(0));
    EXPECT_FALSE(popup->isFitPromotionCombo());
    popup->add();
    EXPECT_TRUE(added.isEmpty());
}

TEST_F(ComboPopupTest, TheAttributeChooserComesFirstAndItsCancelChangesNothing)
{
    requireAttributes(3);
    open(41);
    std::function<void(const std::shared_ptr<VQSummaryItem>&)> finish;
    int asked = 0;
    popup->productAttributeSelectViewBlock = [&](QWidget* host, const std::shared_ptr<VQProduct>& product,
                                                 const std::optional<QList<QJsonObject>>&, auto completion) {
        ++asked;
        EXPECT_EQ(host, popup);
        EXPECT_EQ(product->uid, 3);
        finish = completion;
    };
    popup->tapPromotionComboProductView(tile(2));
    ASSERT_EQ(asked, 1);
    EXPECT_NE(platform::ui::viewWithTag(popup, VQBlurViewControl::RealTimeBlurTag), nullptr);
    finish(nullptr);
    EXPECT_EQ(platform::ui::viewWithTag(popup, VQBlurViewControl::RealTimeBlurTag), nullptr);
    EXPECT_EQ(pieces(1), 1u);
    EXPECT_EQ(pieces(2), 0u);

    popup->tapPromotionComboProductView(tile(2));
    auto chosen = std::make_shared<VQSummaryItem>();
    chosen->existingRemarks = QList<QJsonObject>{{{QStringLiteral("name"), QStringLiteral("热")}}};
    finish(chosen);
    EXPECT_EQ(pieces(1), 0u);
    EXPECT_EQ(pieces(2), 1u);
    ASSERT_TRUE(tile(2)->selectedExistingRemark.has_value());
    EXPECT_EQ(tile(2)->selectedExistingRemark->first().value(QStringLiteral("name")).toString(), QStringLiteral("热"));
}

// By default the sale screens' chooser opens over the popup's blur; its
// cancel takes both down and chooses nothing.
TEST_F(ComboPopupTest, TheDefaultChooserIsTheSaleScreensAndItsCancelLeavesNoBlur)
{
    requireAttributes(3);
    open(41);
    popup->tapPromotionComboProductView(tile(2));
    auto* chooser = popup->findChild<VQProductAttributeSelectView*>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->product->uid, 3);
    EXPECT_NE(platform::ui::viewWithTag(popup, VQBlurViewControl::RealTimeBlurTag), nullptr);
    chooser->cancel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::ui::viewWithTag(popup, VQBlurViewControl::RealTimeBlurTag), nullptr);
    EXPECT_EQ(popup->findChild<VQProductAttributeSelectView*>(), nullptr);
    EXPECT_EQ(pieces(2), 0u);
}

TEST_F(ComboPopupTest, AddHandsBackOneRequestPerChosenProductInTileOrder)
{
    open(41);
    fillSnacks();
    popup->tapPromotionComboProductView(tile(2));
    tile(2)->remark = QStringLiteral("少冰");
    popup->increase();
    popup->add();
    ASSERT_EQ(added.size(), 1);
    const auto summary = added.first();
    EXPECT_EQ(summary->comboGroupUid, 41);
    EXPECT_EQ(summary->quantity, 2);
    EXPECT_EQ(summary->comboPrice, dec("29.9"));
    EXPECT_NE(summary->groupBatchUid, 0);
    QList<std::int64_t> uids;
    for (const auto& item : summary->summaryItems) {
        uids << item->productUid;
        EXPECT_EQ(item->quantity, 1);
        EXPECT_EQ(item->discount, platform::Decimal(100));
        EXPECT_EQ(item->comboGroupUid, 41);
        EXPECT_EQ(item->groupBatchUId, summary->groupBatchUid);
        ASSERT_TRUE(item->package);
        EXPECT_EQ(item->package->qty, 2);
        EXPECT_EQ(item->package->price, dec("59.8"));
    }
    EXPECT_EQ(uids, (QList<std::int64_t>{1, 3, 11, 12, 13}));
    EXPECT_EQ(summary->summaryItems.at(1)->remark, QStringLiteral("少冰"));

    // The old combo display: no batch, no package record.
    useNewComboDisplay(false);
    popup->add();
    ASSERT_EQ(added.size(), 2);
    EXPECT_EQ(added.last()->groupBatchUid, 0);
    EXPECT_FALSE(added.last()->summaryItems.first()->package);
}

TEST_F(ComboPopupTest, NothingToAdd)
{
    open(41);
    popup->add(); // the rule is not met
    group(43, QStringLiteral("空套餐"), "10");
    open(43);
    EXPECT_EQ(popup->quantity, 1); // no groups: met at once
    popup->add();
    EXPECT_TRUE(added.isEmpty());
    EXPECT_EQ(alerts(), QStringList(2, QStringLiteral("为满足套餐促销规则，请正确选择商品")));
}

TEST_F(ComboPopupTest, TheStockCheckCountsEveryComboTaken)
{
    setStockBelowZero(1);
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("update `product` set `stock`='1' where `uid`='12'")));
    });
    open(41);
    fillSnacks();
    popup->increase();
    popup->increase();
    popup->add();
    EXPECT_TRUE(added.isEmpty());
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts().first().endsWith(QStringLiteral("库存不足，无法购买")));
    EXPECT_TRUE(alerts().first().startsWith(QStringLiteral("商品12")));
    // One combo is within stock.
    popup->tapPromotionComboProductView(tile(2));
    popup->add();
    EXPECT_EQ(added.size(), 1);
}

TEST_F(ComboPopupTest, ChangingALockedComboShowsItsChoice)
{
    open(41);
    auto lock = std::make_shared<VQNLockPromotionComboGroup>();
    auto line = std::make_shared<VQItem>();
    line->productUid = 11;
    line->quantity = 6;
    line->remark = QStringLiteral("加辣");
    line->package = std::make_shared<VQItemPackage>();
    line->package->qty = 3;
    lock->items = {line};
    popup->modifyLockPromotionComboGroup(lock);
    EXPECT_EQ(pieces(3), 2u);
    EXPECT_EQ(tile(3)->remark, QStringLiteral("加辣"));
    EXPECT_EQ(pieces(0), 0u); // every other tile starts over
    EXPECT_EQ(pieces(1), 0u);
    EXPECT_EQ(countText(), QStringLiteral("3"));
    EXPECT_EQ(popup->addButton->text(), QStringLiteral("更改"));
    EXPECT_EQ(header(2), QStringLiteral("小食 4选3 请再选择 1 件"));

    popup->modifyLockPromotionComboGroup(std::make_shared<VQNLockPromotionComboGroup>());
    EXPECT_EQ(popup->quantity, 0);
}

TEST_F(ComboPopupTest, RemoveAndCancelOnlyReport)
{
    open(41);
    QTest::mouseClick(popup->delButton, Qt::LeftButton);
    QTest::mouseClick(popup->cancelButton, Qt::LeftButton);
    EXPECT_EQ(removed, QList<std::int64_t>{41});
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(pieces(1), 1u);
}

TEST_F(ComboPopupTest, FromThePassProductScreen)
{
    delete popup;
    popup = platform::ui::instantiateFromNib<VQPromotionComboView>();
    popup->resize(700, 600);
    popup->isFromComboPassproduct = true;
    popup->initViewWithComboGroup(VQPromotionUtil::findComboGroupWithComboGroupUid(41));
    EXPECT_TRUE(popup->delButton->isHidden());
    EXPECT_EQ(popup->addButton->text(), QStringLiteral("消费"));
}

TEST_F(ComboPopupTest, Screenshot)
{
    open(41);
    popup->show();
    fillSnacks();
    // A click on a tile places the editor on it; one beside the tiles takes it away.
    QTest::mouseClick(tile(4), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return popup->comboModifyProductQuantityView->isVisible(); }));
    EXPECT_EQ(popup->selectedComboProductView, tile(4));
    saveScreenshot(popup, QStringLiteral("combo_popup.png"));
    QTest::mouseClick(popup->scrollView->contentView(), Qt::LeftButton, {}, QPoint(690, 5));
    EXPECT_TRUE(waitUntil([&] { return !popup->comboModifyProductQuantityView->isVisible(); }));
}

} // namespace
