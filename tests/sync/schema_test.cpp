#include "SyncFixture.h"

#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

#include <QSet>

#include <utility>

namespace {

// The creation steps that mark an entity, with the entity, in step order.
const std::pair<const char*, const char*> kMarkingSteps[] = {
    {"VQCashierDao", "SyncCashier"},
    {"VQNCashierExtDao", "SyncCashierExt"},
    {"VQPhotoDao", "SyncProductImage"},
    {"VQProductDao", "SyncProduct"},
    {"VQPromotionProductSelectionRuleDao", "SyncPromotionProductSelectionRule"},
    {"VQPromotionDiscountDao", "SyncPromotionProductDiscount"},
    {"VQPromotionGradientDiscountDao", "SyncPromotionGradientDiscount"},
    {"VQPromotionGiftDao", "SyncPromotionGift"},
    {"VQPromotionGroupDao", "SyncPromotionSecondProductHalfPriceGroup"},
    {"VQPromotionRuleDao", "SyncPromotionRule"},
    {"VQPromotionCombosDao", "SyncPromotionCombo"},
    {"VQPromotionComboGroupDao", "SyncPromotionComboGroup"},
    {"VQPromotionCouponDao", "SyncPromotionCoupon"},
    {"VQPromotionCashBackDao", "SyncPromotionCashBack"},
    {"VQPromotionProductRedemptionGroupDao", "SyncPromotionProductRedemptionGroup"},
    {"VQTypeDao", "SyncCategory"},
    {"VQTypeOptionDao", "SyncCategoryOption"},
    {"VQGuiderDao", "SyncGuider"},
    {"VQRestaurantTableDao", "SyncRestaurantTable"},
    {"VQProductAttributeDao", "SyncProductAttribute"},
    {"VQProductAttributeMappingDao", "SyncProductAttributeMapping"},
    {"VQProductAttributePackageDao", "SyncProductAttributePackage"},
    {"VQCaseProductDao", "SyncCaseProductItem"},
    {"VQUserOptionDao", "SyncUserOption"},
    {"VQUserOptionExtDao", "SyncUserOptionExt"},
    {"VQCustomerPointRuleDao", "SyncCustomerPointRule"},
    {"VQCustomerPointExchangeProductDao", "SyncCustomerPointExchangeProduct"},
    {"VQPassProductDao", "SyncPassProduct"},
    {"VQCustomPayMethodDao", "SyncCustomPayMethod"},
    {"VQPayMethodSwitchDao", "SyncPayMethodSwitch"},
    {"VQCombProductItemDao", "SyncCombProductItem"},
    {"VQChargeRuleDao", "SyncChargeRule"},
    {"VQShoppingCardBasisDao", "SyncShoppingCardBasis"},
    {"VQShoppingCardRuleDao", "SyncShoppingCardRule"},
    {"VQCateSettingDao", "SyncCate"},
    {"VQProductCommomAttributeDao", "SyncProductCommonAttribute"},
    {"VQProductUnitExchangeDao", "SyncProductUnitExchange"},
    {"VQCustomerTagDao", "SyncCustomerTag"},
    {"VQUserDao", "SyncUser"},
    {"VQCustomerManagementDao", "SyncCustomerManagement"},
    {"VQProductCustomerPriceDao", "SyncProductCustomerPrice"},
    {"VQPrintingTemplateDao", "SyncLabelPrintingTemplate"},
    {"VQChargeRuleCustomerCategoryDao", "SyncChargeRuleCustomerCategory"},
    {"VQLogisticsOrderDistributionInfoDao", "LogisticsOrderDistributionInfo"},
    {"VQCustomerCategoryDiscountDao", "SyncCustomerCategoryDiscount"},
    {"VQFlavorProductDao", "SyncFlavorProduct"},
    {"VQShoppingCardProductSelectionRuleDao", "SyncShoppingCardProductSelectionRule"},
    {"VQShoppingCardProductSelectionRuleItemDao", "SyncShoppingCardProductSelectionRuleItem"},
    {"VQProductBrandDao", "SyncProductBrand"},
};

QSet<QString> wiredOwners()
{
    QSet<QString> owners;
    for (const auto& step : VQSyncHandler::createSteps()) {
        if (step.create)
            owners.insert(QString::fromLatin1(step.owner));
    }
    return owners;
}

using SchemaTest = SyncTest;

TEST_F(SchemaTest, TheStepListNamesEveryTableOnceAndWiresEveryCreationTheProgramHas)
{
    const auto& steps = VQSyncHandler::createSteps();
    ASSERT_EQ(steps.size(), 158u);
    QSet<QString> owners;
    for (const auto& step : steps) {
        EXPECT_FALSE(owners.contains(QString::fromLatin1(step.owner))) << step.owner;
        owners.insert(QString::fromLatin1(step.owner));
    }
    EXPECT_EQ(QString::fromLatin1(steps.front().owner), QStringLiteral("VQCashierDao"));
    EXPECT_EQ(QString::fromLatin1(steps.back().owner), QStringLiteral("VQThirdDriveUniKeyDao"));
    for (const auto& step : steps)
        EXPECT_TRUE(step.create) << step.owner << " has no creation";
    EXPECT_EQ(wiredOwners().size(), 158);
    // A class that registers its creation for tests must be in the launch list too.
    for (const QString& owner : localschema::owners())
        EXPECT_TRUE(wiredOwners().contains(owner)) << owner.toStdString();
}

TEST_F(SchemaTest, FirstLaunchMarksEveryChangedEntityInStepOrderAndALaterLaunchNone)
{
    QStringList expected{QStringLiteral("SyncCashier")};
    const QSet<QString> wired = wiredOwners();
    for (const auto& [owner, entity] : kMarkingSteps) {
        if (wired.contains(QString::fromLatin1(owner)))
            expected << QString::fromLatin1(entity);
    }
    ASSERT_EQ(std::size(kMarkingSteps), 49u);
    EXPECT_TRUE(handler->createTablesCommitted());
    EXPECT_EQ(handler->cloudTableNameListForCompatibilityOldVersion(), expected);
    EXPECT_TRUE(VQSyncHandler::cloudTableNameListForPaging().isEmpty());
    EXPECT_EQ(VQSyncHandler::getLimitStart(), 0);
    EXPECT_EQ(VQSyncHandler::getLimitSize(), 0);

    relaunch();
    EXPECT_EQ(handler->cloudTableNameListForCompatibilityOldVersion(), QStringList{QStringLiteral("SyncCashier")});
}

TEST_F(SchemaTest, AColumnOrATableMissingFromAnOlderDatabaseIsMarkedOnceForAFullDownload)
{
    // An older `product`: every column but one that a later version added.
    QStringList columns = strings(QStringLiteral("name"), QStringLiteral("pragma table_info(`product`)"));
    ASSERT_TRUE(columns.removeOne(QStringLiteral("pinyin")));
    exec(QStringLiteral("create table `older` as select `%1` from `product`").arg(columns.join(QStringLiteral("`,`"))));
    exec(QStringLiteral("drop table `product`"));
    exec(QStringLiteral("alter table `older` rename to `product`"));
    relaunch();
    EXPECT_EQ(handler->cloudTableNameListForCompatibilityOldVersion(),
              (QStringList{QStringLiteral("SyncCashier"), QStringLiteral("SyncProduct")}));

    exec(QStringLiteral("drop table `flavor_product`"));
    relaunch();
    EXPECT_EQ(handler->cloudTableNameListForCompatibilityOldVersion(),
              (QStringList{QStringLiteral("SyncCashier"), QStringLiteral("SyncFlavorProduct")}));
    relaunch();
    EXPECT_EQ(handler->cloudTableNameListForCompatibilityOldVersion(), QStringList{QStringLiteral("SyncCashier")});
}

TEST_F(SchemaTest, LaterColumnsAndGuiderCommissionTablesArePresentAfterAFirstLaunch)
{
    // Tables whose creation came last, with the columns their readers and the
    // entity mapping rely on (later additions included).
    const std::pair<const char*, const char*> tables[] = {
        {"order_notice", "order_id is_read order_no is_sale payment_method is_delivery comment is_invalid reservationTime"},
        {"guiderproductselectionruleitem", "id uid guiderUid entityType entityKey includeType"},
        {"guidertag", "id uid name orderIndex"},
        {"guidertagmapping", "id guiderUid guiderTagUid createdDateTime"},
        {"member_category", "uid name discount"},
        {"shopping_card_rule", "uid name durationInDays enable userId allowSell shoppingCardProductSelectionRuleUid"},
        {"stock_flow_modify", "syncUid allocationUid productUid actualQuantity actualGiftQuantity"},
        {"customer_tag", "uid name orderIndex groupUid"},
        {"VQGuiderCommission", "_ID _uid _itemUid _guiderUid _guiderName _guiderJobNumber _guiderType _appendMode"},
        {"VQSchemeCommission", "_ID _uid _guiderCommissionUid _guiderType _commissionRuleSourceType"},
        {"VQCommissionForManual",
         "_ID _uid _schemeCommissionUid _commissionRuleSourceType _performancePercent _performanceAmount "
         "_commionPercent _commionAmount"},
    };
    for (const auto& [table, columns] : tables) {
        const QStringList present
            = strings(QStringLiteral("name"), QStringLiteral("pragma table_info(`%1`)").arg(QLatin1String(table)));
        for (const QString& column : QString::fromLatin1(columns).split(QLatin1Char(' ')))
            EXPECT_TRUE(present.contains(column)) << table << "." << column.toStdString();
    }
    // A second launch runs the same steps on the full tables without error
    // and registers nothing new.
    relaunch();
    EXPECT_TRUE(handler->createTablesCommitted());
}

} // namespace
