#include "ComboFixture.h"

#include "catalog/VQProductDao.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "platform/foundation/NotificationCenter.h"
#include "promotion/VQPromotionComboPackage.h"
#include "sale/cart/VQNItem.h"
#include "sale/combo/ComboNotices.h"
#include "sale/combo/screens/ComboTexts.h"
#include "sale/combo/screens/VQPromotionComboModifyProductQuantityView.h"
#include "sale/combo/screens/VQPromotionComboProductView.h"
#include "platform/uikit/ImageView.h"
#include "ui/controls/VQCircleLabel.h"

#include <QTest>

using namespace combotest;

namespace {

class ComboTileTest : public ComboTest {};

// Records what the quantity editor reports.
class EditorLog : public VQPromotionComboModifyProductQuantityViewDelegate {
public:
    void decreaseForPromotionComboModifyProductQuantityView(VQPromotionComboProductView*) override { log << "-"; }
    void increaseForPromotionComboModifyProductQuantityView(VQPromotionComboProductView*) override { log << "+"; }
    QStringList log;
};

TEST_F(ComboTileTest, PricesKeepTwoDecimalsAtMostWithoutTrailingZeros)
{
    const QList<std::pair<const char*, const char*>> cases{
        {"12.50", "12.5"}, {"12.00", "12"}, {"12.05", "12.05"}, {"12.005", "12.01"}, {"131072.01", "131072.01"}, {"0", "0"}};
    for (const auto& [price, shown] : cases)
        EXPECT_EQ(combotexts::priceText(dec(price)), QString::fromLatin1(shown)) << price;
}

TEST_F(ComboTileTest, NameWithAddOnPriceAndTheStartingLook)
{
    addProduct(2, QStringLiteral("12.50"), {{QStringLiteral("name"), QStringLiteral("拿铁")}});
    addProduct(3, QStringLiteral("12.00"), {{QStringLiteral("name"), QStringLiteral("美式")}});
    group(41, QStringLiteral("咖啡套餐"), "20");
    optionPackage(61, QStringLiteral("咖啡"), 2);
    row(41, 2, "1", 61, "3");
    row(41, 3, "1", 61, "-1");
    open(41);
    const QString sign = VQCurrentLocaleControl::getMoneySign();
    EXPECT_EQ(tile(0)->productNameLabel->text(), QStringLiteral("拿铁(+") + sign + QStringLiteral("3)"));
    EXPECT_EQ(tile(1)->productNameLabel->text(), QStringLiteral("美式")); // no add-on at 0 or below
    EXPECT_EQ(tile(0)->sellPriceLabel->text(), sign + QStringLiteral("12.5"));
    EXPECT_EQ(tile(1)->sellPriceLabel->text(), sign + QStringLiteral("12"));
    // A new tile of an option group: unchecked, no badge; a piece shows the badge.
    EXPECT_EQ(tile(0)->checkedStatusImageName(), QStringLiteral("bg_unchecked_for_promotion_combo"));
    EXPECT_TRUE(tile(0)->quantityView->isHidden());
    tile(0)->selectedQuantity.set(2);
    EXPECT_FALSE(tile(0)->quantityView->isHidden());
    EXPECT_TRUE(tile(0)->checkedStatusImageView->isHidden());
}

TEST_F(ComboTileTest, AProductDetailReturnReachesEveryTileOfItsProduct)
{
    addProduct(2, QStringLiteral("8"));
    addProduct(3, QStringLiteral("8"));
    group(41, QStringLiteral("套餐"), "20");
    optionPackage(61, QStringLiteral("甲"), 3);
    optionPackage(62, QStringLiteral("乙"), 3);
    row(41, 2, "1", 61);
    row(41, 2, "1", 62);
    row(41, 3, "1", 62);
    open(41);
    auto copy = std::make_shared<VQNItem>();
    copy->product = VQProductDao::findByUid(2);
    copy->quantity = 2.6;
    copy->remarks = QStringLiteral("去冰");
    platform::NotificationCenter::defaultCenter().post(
        QString::fromLatin1(ComboViewProductDetailNotification), nullptr,
        {{QString::fromLatin1(ComboViewProductDetailItemKey), QVariant::fromValue(copy)}});
    for (int i : {0, 1}) {
        EXPECT_EQ(pieces(i), 2u);
        EXPECT_EQ(tile(i)->remark, QStringLiteral("去冰"));
    }
    EXPECT_EQ(pieces(2), 0u);
    EXPECT_EQ(header(0), QStringLiteral("甲 1选3 请再选择 1 件"));
    EXPECT_EQ(header(1), QStringLiteral("乙 2选3 请再选择 1 件"));
}

TEST_F(ComboTileTest, TheDetailActionTellsThePopupFirst)
{
    addProduct(2, QStringLiteral("8"));
    group(41, QStringLiteral("套餐"), "20");
    optionPackage(61, QStringLiteral("甲"), 3);
    row(41, 2, "1", 61);
    QList<std::pair<std::int64_t, double>> opened;
    delete popup;
    popup = platform::ui::instantiateFromNib<VQPromotionComboView>();
    popup->resize(700, 600);
    popup->showProductDetailViewBlock = [&](const std::shared_ptr<VQProduct>& product, double quantity) {
        opened.append({product->uid, quantity});
        EXPECT_FALSE(popup->comboModifyProductQuantityView->isVisible());
    };
    popup->initViewWithComboGroup(VQPromotionUtil::findComboGroupWithComboGroupUid(41));
    popup->show();
    popup->tapPromotionComboProductView(tile(0));
    ASSERT_TRUE(popup->comboModifyProductQuantityView->isVisible());
    QTest::mouseClick(tile(0)->detailButton, Qt::LeftButton);
    EXPECT_EQ(opened, (QList<std::pair<std::int64_t, double>>{{2, 1.0}}));
}

TEST_F(ComboTileTest, TheEditorStepsWithinItsLimits)
{
    addProduct(2, QStringLiteral("8"));
    addProduct(3, QStringLiteral("8"));
    group(41, QStringLiteral("套餐"), "20");
    optionPackage(61, QStringLiteral("甲"), 2);
    row(41, 2, "1", 61);
    row(41, 3, "2");
    open(41);
    EditorLog log;
    VQPromotionComboModifyProductQuantityView editor;
    editor.delegate = &log;
    editor.promotionComboProductViewList = popup->promotionComboProductViewList;
    // − at 0 calls nobody.
    editor.promotionComboProductView = tile(0);
    editor.decrease();
    EXPECT_TRUE(log.log.isEmpty());
    // + up to the option group's quantity, then an alert, the delegate told every time.
    editor.increase();
    editor.increase();
    editor.increase();
    EXPECT_EQ(pieces(0), 2u);
    EXPECT_EQ(editor.quantityLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(log.log, QStringList({"+", "+", "+"}));
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("数量修改有误，请移除该分组其他商品数量")});
    // − to 0 hides the editor.
    editor.show();
    editor.decrease();
    editor.decrease();
    EXPECT_EQ(pieces(0), 0u);
    EXPECT_TRUE(editor.isHidden());
    EXPECT_EQ(log.log.size(), 5);
    // A default-group tile stops at its row's pieces.
    editor.promotionComboProductView = tile(1);
    ASSERT_EQ(pieces(1), 2u);
    editor.increase();
    EXPECT_EQ(pieces(1), 2u);
    EXPECT_EQ(alerts().size(), 2);
}

} // namespace
