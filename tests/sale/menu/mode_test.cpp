#include "sale/VQNOperationModeControl.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "sale/menu/screens/VQNMenuExtendView.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cstdint>
#include <string>

namespace modetest {

class ModeTest : public ::testing::Test {
protected:
    void TearDown() override { VQModeStatusHelper::setModeStatus(0); }
};

// Every predicate of both helpers over every mode, including none yet (0)
// and numbers no screen sets.
TEST_F(ModeTest, PredicatesOfBothHelpersByMode)
{
    struct Row {
        std::int64_t mode;
        const char* helper; // sale refund booking count audit countStock flowIn purchasing discard stockDocument
        const char* control; // sale noSale refund
    };
    const Row rows[] = {
        {0, "0000000000", "010"},  {1, "1000000000", "100"}, {2, "0100000000", "101"},
        {3, "0001010001", "010"},  {4, "0000001001", "010"}, {5, "0000000000", "100"},
        {6, "0001100001", "010"},  {7, "0010000001", "010"}, {8, "0000000011", "010"},
        {9, "0000000000", "100"},  {10, "0000000101", "010"}, {11, "0000000000", "010"},
        {42, "0000000000", "010"},
    };
    auto flags = [](std::initializer_list<bool> values) {
        std::string out;
        for (bool value : values)
            out += value ? '1' : '0';
        return out;
    };
    for (const Row& row : rows) {
        VQModeStatusHelper::setModeStatus(row.mode);
        EXPECT_EQ(VQModeStatusHelper::getModeStatus(), row.mode);
        using H = VQModeStatusHelper;
        EXPECT_EQ(flags({H::isSaleMode(), H::isRefund(), H::isBooking(), H::isCountMode(), H::isAuditStockMode(),
                         H::isCountStockMode(), H::isFlowInMode(), H::isPurchasingMode(), H::isDiscardMode(),
                         H::isModeWithoutNostockProductForBeautyOrArtVersion()}),
                  row.helper)
            << "mode " << row.mode;
        using C = VQNOperationModeControl;
        EXPECT_EQ(flags({C::isSaleMode(), C::isNoSaleMode(), C::isRefundMode()}), row.control) << "mode " << row.mode;
    }
    // The number passed, not the current mode.
    VQModeStatusHelper::setModeStatus(1);
    EXPECT_TRUE(VQModeStatusHelper::isCountModeWithModeStatus(6));
    EXPECT_FALSE(VQModeStatusHelper::isCountModeWithModeStatus(1));
}

TEST_F(ModeTest, ModeBarShowsNoCodeOnlyForRefundAndLeavesTheTitle)
{
    VQNMenuExtendView bar;
    bar.initMenuExtendView();
    bar.show();
    bar.modeTitleLabel()->setText(QStringLiteral("退货"));
    bar.setModeStatus(2);
    EXPECT_TRUE(bar.noCodeButton()->isVisible());
    for (std::int64_t mode : {3, 4, 6, 7, 8, 9, 10}) {
        bar.setModeStatus(mode);
        EXPECT_FALSE(bar.noCodeButton()->isVisible()) << mode;
    }
    EXPECT_EQ(bar.modeTitleLabel()->text(), QStringLiteral("退货"));
    EXPECT_FALSE(bar.supplierButton()->isVisible());
}

TEST_F(ModeTest, ModeBarButtonsRunTheirBlocksAndNothingWithout)
{
    VQNMenuExtendView bar;
    bar.initMenuExtendView();
    bar.show();
    bar.setModeStatus(2);
    bar.hiddenSupplierSetting(false);
    // No block set: the taps do nothing (and do not crash).
    QTest::mouseClick(bar.backButton(), Qt::LeftButton);
    QTest::mouseClick(bar.noCodeButton(), Qt::LeftButton);
    QTest::mouseClick(bar.supplierButton(), Qt::LeftButton);

    QStringList ran;
    bar.cancelBlock = [&] { ran << QStringLiteral("cancel"); };
    bar.noCodeBlock = [&] { ran << QStringLiteral("noCode"); };
    bar.settingBlock = [&] { ran << QStringLiteral("setting"); };
    QTest::mouseClick(bar.backButton(), Qt::LeftButton);
    QTest::mouseClick(bar.noCodeButton(), Qt::LeftButton);
    QTest::mouseClick(bar.supplierButton(), Qt::LeftButton);
    QTest::mouseClick(bar.helpButton(), Qt::LeftButton);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("cancel"), QStringLiteral("noCode"), QStringLiteral("setting")}));
}

} // namespace modetest
