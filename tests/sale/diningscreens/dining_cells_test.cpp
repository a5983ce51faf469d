#include "DiningScreensFixture.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/NibLoading.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "sale/dining/screens/VQNBeautyGuiderSelectedView.h"
#include "sale/dining/screens/VQNShoppingCartBeautyCell.h"
#include "sale/dining/screens/VQNShoppingCartSaleCell.h"
#include "sale/dining/screens/VQNShoppingCartSaleCellNewFooterView.h"
#include "sale/dining/screens/VQNShoppingCartSaleNewCell.h"

#include <QLabel>
#include <QPushButton>

#include <vector>

namespace diningcellstest {

using namespace diningscreenstest;

struct RecordingDelegate : VQNShoppingCartSaleCellDelegate, VQNShoppingCartBeautyCellDelegate {
    void editItemForNShoppingCartSaleCell(const std::shared_ptr<VQItem>& item, std::int64_t type) override
    {
        edits.push_back({item, type});
    }
    void editItemForNShoppingCartBeautyCell(const std::shared_ptr<VQItem>& item, std::int64_t type) override
    {
        edits.push_back({item, type});
    }
    bool respondsToChangeGuiderShowState() const override { return answersFold; }
    void changeGuiderShowState() override { ++foldChanges; }

    std::vector<std::pair<std::shared_ptr<VQItem>, std::int64_t>> edits;
    bool answersFold = true;
    int foldChanges = 0;
};

class DiningCellsTest : public DiningScreensTest {
protected:
    template <class Cell>
    Cell* cell(int width = 500)
    {
        auto* made = platform::ui::instantiateFromNib<Cell>();
        made->setParent(&window);
        made->resize(width, made->height());
        made->show();
        return made;
    }

    // A product with an attribute text (kitchen mark), or without.
    std::shared_ptr<VQProduct> product(std::int64_t uid, bool withAttributes, const char* variant = "")
    {
        QVariantMap more{{QStringLiteral("attribute6"), QString::fromUtf8(variant)}};
        if (withAttributes)
            more.insert(QStringLiteral("cook_house_ip1"), QStringLiteral("热菜"));
        return addProduct(uid, QStringLiteral("20"), more);
    }
};

// Which extra lines a line shows, and the heights both cells give for them.
struct ExtraLinesCase {
    bool remark;
    bool attributes;
    int flatHeight;
    int beautyBase;
};

TEST_F(DiningCellsTest, ExtraLinesSetTheHeightOfBothLineCells)
{
    const std::vector<ExtraLinesCase> cases{
        {false, false, 60, 68}, {false, true, 85, 88}, {true, false, 85, 88}, {true, true, 110, 108}};
    auto* flat = cell<VQNShoppingCartSaleCell>();
    auto* beauty = cell<VQNShoppingCartBeautyCell>();
    std::int64_t uid = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "remark " << c.remark << " attributes " << c.attributes);
        auto item = line(product(uid++, c.attributes), 1, "20");
        if (c.remark) {
            item->existingRemark = {attribute(1, QStringLiteral("加辣"), QStringLiteral("2"))};
            item->remark = QStringLiteral("少盐");
        }
        flat->refreshUI(item);
        beauty->refreshUI(item);
        waitApplied(beauty);
        EXPECT_EQ(flat->height(), c.flatHeight);
        // No staff: the 36-point header area and the 10-point margin.
        EXPECT_EQ(beauty->height(), c.beautyBase + 36 + 10);
        for (QWidget* w : {static_cast<QWidget*>(flat), static_cast<QWidget*>(beauty)}) {
            auto* first = w->findChild<QLabel*>(QStringLiteral("extend1Label"));
            auto* second = w->findChild<QLabel*>(QStringLiteral("extend2Label"));
            EXPECT_EQ(first->isVisible(), c.remark || c.attributes);
            EXPECT_EQ(second->isVisible(), c.remark && c.attributes);
            // The remark comes first, the attributes second.
            if (c.remark) {
                EXPECT_EQ(first->text(), QStringLiteral("备注: 加辣(+2),少盐"));
            } else if (c.attributes) {
                EXPECT_EQ(first->text(), QStringLiteral("热菜"));
            }
            if (c.remark && c.attributes) {
                EXPECT_EQ(second->text(), QStringLiteral("热菜"));
            }
        }
    }
    // The edit button stays centred on the tallest row.
    EXPECT_EQ(flat->editButton->geometry().center().y(), 110 / 2 - 1);
}

TEST_F(DiningCellsTest, TheFlatCellShowsItsLineAndSendsTheEditOfTheLineShown)
{
    auto* flat = cell<VQNShoppingCartSaleCell>();
    RecordingDelegate delegate;
    flat->delegate = &delegate;
    auto cola = product(1, false, "500ml");
    struct EditCase {
        double quantity;
        std::int64_t type;
        const char* image;
    };
    for (const EditCase c : {EditCase{1, 0, "n_delete_for_shopping_cart.png"},
                             EditCase{1.5, 1, "n_decrease_for_shopping_cart.png"},
                             EditCase{0.5, 0, "n_delete_for_shopping_cart.png"}}) {
        auto item = line(cola, c.quantity, "12.50");
        flat->refreshUI(item);
        EXPECT_EQ(flat->shoppingCartCellEditType, c.type) << c.quantity;
        EXPECT_EQ(flat->editButtonImageName(), QString::fromLatin1(c.image)) << c.quantity;
        QTest::mouseClick(flat->editButton, Qt::LeftButton);
        ASSERT_FALSE(delegate.edits.empty());
        EXPECT_EQ(delegate.edits.back().first, item);
        EXPECT_EQ(delegate.edits.back().second, c.type);
    }
    EXPECT_EQ(flat->nameLabel->text(), QStringLiteral("商品1(500ml)"));
    EXPECT_EQ(flat->quantityLabel->text(), QStringLiteral("0.5"));
    EXPECT_EQ(flat->amountLabel->text(), QStringLiteral("12.5"));

    // Sold below its full price (2 x 20): the corner mark shows.
    flat->refreshUI(line(cola, 2, "30"));
    EXPECT_FALSE(flat->promotionImageView->isHidden());

    // A plain line at full price: no mark, the name alone.
    flat->refreshUI(line(product(2, false), 2, "40"));
    EXPECT_TRUE(flat->promotionImageView->isHidden());
    EXPECT_EQ(flat->nameLabel->text(), QStringLiteral("商品2"));
    EXPECT_EQ(flat->amountLabel->text(), QStringLiteral("40"));
    // Only one hairline is left after several refreshes.
    EXPECT_EQ(flat->lineViewSet.size(), 1);
}

TEST_F(DiningCellsTest, ALanguageChangeRelocalisesTheMarkOfEveryCell)
{
    auto* flat = cell<VQNShoppingCartSaleCell>();
    auto* beauty = cell<VQNShoppingCartBeautyCell>();
    EXPECT_EQ(flat->promotionLabel->text(), QStringLiteral("折"));
    VQInternationalControl::sharedInstance().setBundle(std::make_shared<VQLanguageBundle>(
        QStringLiteral("en"), QHash<QString, QString>{{QStringLiteral("折"), QStringLiteral("Off")}}));
    platform::UserDefaults::standard().set(QStringLiteral("vq_local_language"), QStringLiteral("1"));
    platform::NotificationCenter::defaultCenter().post(QString::fromLatin1(ChangeLanguageNotification));
    EXPECT_EQ(flat->promotionLabel->text(), QStringLiteral("Off"));
    EXPECT_EQ(beauty->promotionLabel->text(), QStringLiteral("Off"));
}

TEST_F(DiningCellsTest, MemberRowsShowRemarksAndKeepTheirLatestLine)
{
    auto* row = cell<VQNShoppingCartSaleNewCell>();
    auto plain = line(product(1, false), 1.5, "30");
    auto spicy = line(product(2, false, "大份"), 2, "40");
    spicy->remark = QStringLiteral("加辣");

    row->refreshUIWithItem(spicy);
    waitApplied(row);
    EXPECT_EQ(row->productNameLabel->text(), QStringLiteral("商品2(大份)"));
    EXPECT_FALSE(row->remarksView->isHidden());
    EXPECT_EQ(row->remarksLabel->text(), QStringLiteral("备注: 加辣"));

    // Reused before the first result arrives: only the newer line shows.
    for (int round = 0; round < 20; ++round) {
        row->refreshUIWithItem(spicy);
        row->refreshUIWithItem(plain);
        waitApplied(row);
        ASSERT_EQ(row->productNameLabel->text(), QStringLiteral("商品1")) << round;
        ASSERT_EQ(row->quantityLabel->text(), QStringLiteral("1.5"));
        ASSERT_TRUE(row->remarksView->isHidden());
    }
}

TEST_F(DiningCellsTest, TheFooterSumsALineOrAComboWithItsSurcharges)
{
    auto* footer = platform::ui::instantiateFromNib<VQNShoppingCartSaleCellNewFooterView>();
    footer->setParent(&window);
    footer->show();

    auto combo = std::make_shared<VQNLockPromotionComboGroup>();
    combo->comboPrice = Decimal(30);
    combo->multiple = 2;
    auto member = line(product(1, false), 1, "0");
    member->existingRemark = {attribute(1, QStringLiteral("加料"), QStringLiteral("2"))};
    combo->items = {member, line(product(2, false), 2, "0")};
    footer->refreshUI(combo);
    waitApplied(footer);
    EXPECT_EQ(footer->totalAmountLabel->text(), QStringLiteral("小计:￥62"));

    footer->refreshUI(line(product(3, false), 1, "18"));
    waitApplied(footer);
    EXPECT_EQ(footer->totalAmountLabel->text(), QStringLiteral("小计:￥18"));

    footer->refreshUI(std::make_shared<VQObject>());
    waitApplied(footer);
    EXPECT_EQ(footer->totalAmountLabel->text(), QStringLiteral("小计:￥0"));

    // Shrunk to the plain line's 1 point, the footer shows no subtotal.
    footer->resize(400, 1);
    EXPECT_TRUE(footer->totalAmountLabel->isHidden());
    footer->resize(400, 38);
    EXPECT_FALSE(footer->totalAmountLabel->isHidden());
}

TEST_F(DiningCellsTest, TheStaffPanelFoldsThroughTheLineAndSetsTheBeautyHeight)
{
    VQNTradeVersionControl::setVersion(6);
    auto* beauty = cell<VQNShoppingCartBeautyCell>();
    RecordingDelegate delegate;
    beauty->delegate = &delegate;
    auto item = line(product(1, false), 1, "20");
    item->guidersCommissionData = {guider("李", "01"), guider("王", "02"), guider("赵", "03")};
    auto* panel = beauty->guiderSelectedView.data();

    beauty->refreshUI(item);
    waitApplied(beauty);
    EXPECT_EQ(beauty->height(), 198); // 68 + (36 + 3 x 28) + 10
    EXPECT_EQ(panel->headState(), 2);
    EXPECT_EQ(panel->headerViewArrowImageName(), QStringLiteral("n_arrow-up-grey-icon"));
    EXPECT_EQ(panel->selectTitleLabel->text(), QString());
    EXPECT_EQ(panel->guiderTitleLabel->text(), QStringLiteral("服务人员"));
    EXPECT_EQ(panel->rowLabels().size(), 3);
    EXPECT_EQ(beauty->guideShowView->geometry(), QRect(0, 68, 500, 120));

    QTest::mouseClick(panel->headerButton, Qt::LeftButton);
    EXPECT_TRUE(item->isCellGuiderSelectedShow);
    EXPECT_EQ(delegate.foldChanges, 1);
    beauty->refreshUI(item); // as the reload after the fold change does
    waitApplied(beauty);
    EXPECT_EQ(beauty->height(), 114);
    EXPECT_EQ(panel->headerViewArrowImageName(), QStringLiteral("n_arrow-down-grey-icon"));

    QTest::mouseClick(panel->headerButton, Qt::LeftButton);
    EXPECT_FALSE(item->isCellGuiderSelectedShow);
    EXPECT_EQ(delegate.foldChanges, 2);
    beauty->refreshUI(item);
    EXPECT_EQ(beauty->height(), 198);

    // A delegate without the optional operation hears nothing; the fold still flips.
    delegate.answersFold = false;
    QTest::mouseClick(panel->headerButton, Qt::LeftButton);
    EXPECT_TRUE(item->isCellGuiderSelectedShow);
    EXPECT_EQ(delegate.foldChanges, 2);

    // One entry: the header hides and the entry shows alone in 36 points.
    auto single = line(product(2, false), 1, "20");
    single->guidersCommissionData = {guider("李", "01")};
    beauty->refreshUI(single);
    EXPECT_EQ(beauty->height(), 114);
    EXPECT_EQ(panel->headState(), 1);
    EXPECT_TRUE(panel->headerView->isHidden());
    EXPECT_EQ(panel->headerViewArrowImageName(), QString());

    // No staff: "请选择", and a header tap opens the line as a row tap would.
    VQNTradeVersionControl::setVersion(10);
    int selections = 0;
    beauty->didClickShoppingCartBeautyCellSelectGuiderViewBlock = [&] { ++selections; };
    auto none = line(product(3, false), 1, "20");
    beauty->refreshUI(none);
    EXPECT_EQ(panel->headState(), 0);
    EXPECT_EQ(panel->selectTitleLabel->text(), QStringLiteral("请选择"));
    EXPECT_EQ(panel->guiderTitleLabel->text(), QStringLiteral("老师"));
    EXPECT_EQ(panel->headerViewArrowImageName(), QStringLiteral("n_arrow-grey-icon"));
    QTest::mouseClick(panel->headerButton, Qt::LeftButton);
    EXPECT_EQ(selections, 1);
    EXPECT_FALSE(none->isCellGuiderSelectedShow);
    waitApplied(beauty);
}

TEST_F(DiningCellsTest, TheBeautyCellPricesPerUnitAndShowsTimedMinutes)
{
    VQNTradeVersionControl::setVersion(6);
    auto* beauty = cell<VQNShoppingCartBeautyCell>();
    RecordingDelegate delegate;
    beauty->delegate = &delegate;
    struct PriceCase {
        double quantity;
        const char* net;
        const char* perPrice;
        const char* quantityText;
        std::int64_t type;
    };
    auto massage = product(1, false);
    for (const PriceCase c : {PriceCase{0.5, "10", "￥20", "0.5×", 0}, PriceCase{0, "10", "￥10", "0×", 0},
                              PriceCase{3, "10", "￥3.33", "3×", 1}}) {
        beauty->refreshUI(line(massage, c.quantity, c.net));
        waitApplied(beauty);
        EXPECT_EQ(beauty->perPriceLabel->text(), QString::fromUtf8(c.perPrice)) << c.quantity;
        EXPECT_EQ(beauty->amountLabel->text(), QStringLiteral("￥10"));
        EXPECT_EQ(beauty->quantityPlainText(), QString::fromUtf8(c.quantityText));
        EXPECT_EQ(beauty->shoppingCartCellEditType, c.type);
    }
    // The edit goes straight to the delegate, whose guard asks any right.
    QTest::mouseClick(beauty->editButton, Qt::LeftButton);
    ASSERT_EQ(delegate.edits.size(), 1u);
    EXPECT_EQ(delegate.edits[0].second, 1);

    ASSERT_TRUE(insertRow(QStringLiteral("product_common_attribute"),
                          {{QStringLiteral("productUid"), QStringLiteral("2")},
                           {QStringLiteral("isTiming"), 1},
                           {QStringLiteral("minutesForSalePrice"), 30}}));
    beauty->refreshUI(line(product(2, false), 2, "100"));
    waitApplied(beauty);
    EXPECT_EQ(beauty->quantityPlainText(), QStringLiteral("2×30分钟"));
    EXPECT_TRUE(beauty->quantityLabel->text().contains(QStringLiteral("font-size:12px;\">×")));
    EXPECT_EQ(beauty->editButtonImageName(), QStringLiteral("n_decrease_for_shopping_cart1"));
}

TEST_F(DiningCellsTest, ABeautyCellReusedBeforeItsTextsArriveKeepsTheNewLine)
{
    VQNTradeVersionControl::setVersion(6);
    auto* beauty = cell<VQNShoppingCartBeautyCell>();
    auto first = line(product(1, false), 5, "100");
    auto second = line(product(2, false), 1, "8");
    for (int round = 0; round < 20; ++round) {
        beauty->refreshUI(first);
        beauty->refreshUI(second);
        waitApplied(beauty);
        ASSERT_EQ(beauty->nameLabel->text(), QStringLiteral("商品2")) << round;
        ASSERT_EQ(beauty->shoppingCartCellEditType, 0);
        ASSERT_EQ(beauty->amountLabel->text(), QStringLiteral("￥8"));
    }
}

} // namespace diningcellstest
