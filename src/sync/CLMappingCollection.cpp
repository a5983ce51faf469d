#include "sync/CLMappingCollection.h"

#include <utility>

CLMappingCollection& CLMappingCollection::sharedInstance()
{
    static CLMappingCollection instance;
    return instance;
}

void CLMappingCollection::initMappingCollection()
{
    static const std::pair<const char*, const char*> entries[] = {
        {"SyncPromotionProductSelectionRuleItem", "VQPromotionProductSelectionRuleItem"},
        {"SyncPromotionProductSelectionRule", "VQPromotionProductSelectionRule"},
        {"SyncPromotionOptionPackage", "VQPromotionOptionPackage"},
        {"SyncPromotionCoupon", "VQPromotionCoupon"},
        {"SyncPromotionRule", "VQPromotionRule"},
        {"SyncPromotionCashBack", "VQPromotionCashBack"},
        {"SyncPromotionCombo", "VQPromotionCombos"},
        {"SyncPromotionComboGroup", "VQPromotionComboGroup"},
        {"SyncPromotionProductRedemptionGroup", "VQPromotionProductRedemptionGroup"},
        {"SyncPromotionProductRedemptionNew", "VQPromotionProductRedemptionNew"},
        {"SyncPromotionSecondProductHalfPriceGroup", "VQPromotionGroup"},
        {"SyncPromotionSecondProductHalfPrice", "VQPromotionSecondDiscounts"},
        {"SyncPromotionGift", "VQPromotionGift"},
        {"SyncPromotionProductDiscount", "VQPromotionDiscount"},
        {"SyncCustomerPointExchangeProduct", "VQCustomerPointExchangeProduct"},
        {"SyncCustomerPointExchangeAmount", "VQCustomerPointExchangeAmount"},
        {"SyncCustomerPointRule", "VQCustomerPointRule"},
        {"SyncCustomerCategoryPointRule", "VQCustomerCategoryPointRule"},
        {"SyncCustomerCategoryFestivalPointRule", "VQCustomerCategoryFestivalPointRule"},
        {"SyncCustomerManagement", "VQCustomerManagement"},
        {"SyncCustomerCategory", "VQCustomerCategory"},
        {"SyncCategoryPointRule", "VQCategoryPointRule"},
        {"SyncProductCustomerPrice", "VQProductCustomerPrice"},
        {"SyncCustomerTag", "VQCustomerTag"},
        {"SyncCustomerTagGroup", "VQCustomerTagGroup"},
        {"SyncProductCommonAttribute", "VQProductCommomAttribute"},
        {"SyncShoppingCard", "VQShoppingCard"},
        {"SyncShoppingCardBasis", "VQShoppingCardBasis"},
        {"SyncPromotionGradientDiscount", "VQPromotionGradientDiscount"},
        {"SyncPromotionGradientDiscountItem", "VQPromotionGradientDiscountItem"},
    };
    CLMappingCollection& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    for (const auto& [cloud, rowClass] : entries)
        self.cloudTableNameAndClassNameMap_.insert(QString::fromLatin1(cloud), QString::fromLatin1(rowClass));
}

QString CLMappingCollection::getClassNameWithCloudTableName(const QString& cloudTableName)
{
    CLMappingCollection& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    return self.cloudTableNameAndClassNameMap_.value(cloudTableName);
}
