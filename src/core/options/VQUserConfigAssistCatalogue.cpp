// The typed accessors of VQUserConfigAssist, one per configuration the
// system reads.
#include "core/options/VQUserConfigAssist.h"

#include "core/options/VQUserConfig.h"
#include "core/options/VQUserConfigDao.h"
#include "core/options/VQUserConfigType.h"
#include "foundation/text/TextNumberScan.h"

#include <algorithm>
#include <climits>

namespace vqcfg = VQUserConfigType;

bool VQUserConfigAssist::isMemberQuotaRecharge()
{
    return sharedInstance().isConfigValueTrue(vqcfg::MemberQuotaRecharge);
}
bool VQUserConfigAssist::isMoneyPayAuth()
{
    return sharedInstance().isConfigValueTrue(vqcfg::MoneyPayAuth);
}
bool VQUserConfigAssist::isAllChangeAndUnloading()
{
    return sharedInstance().isConfigValueTrue(vqcfg::ChangeAndUnloading);
}
bool VQUserConfigAssist::isNewPackAndUnpack()
{
    return sharedInstance().isConfigValueTrue(vqcfg::NewPackAndUnpack);
}
bool VQUserConfigAssist::canReverseOrderAfterHandover()
{
    return sharedInstance().isConfigValueTrue(vqcfg::ReverseOrderAfterHandover);
}
bool VQUserConfigAssist::forbiddenLoginAtExceptionalSystemTime()
{
    return sharedInstance().isConfigValueTrue(vqcfg::ForbiddenLoginAtExceptionalSystemTime);
}
bool VQUserConfigAssist::isProductCustomerPrice()
{
    return sharedInstance().isConfigValueTrue(vqcfg::ProductCustomerPrice);
}
bool VQUserConfigAssist::isServiceFeeTaxInclusive()
{
    return sharedInstance().isConfigValueTrue(vqcfg::ServiceFeeTaxInclusive);
}
bool VQUserConfigAssist::isSLSalePriceTaxInclusive()
{
    return sharedInstance().isConfigValueTrue(vqcfg::SLSalePriceTaxInclusive);
}
bool VQUserConfigAssist::isLackBalance()
{
    return sharedInstance().isConfigValueTrue(vqcfg::LackBalance);
}
bool VQUserConfigAssist::isNewGuideData()
{
    return sharedInstance().isConfigValueTrue(vqcfg::NewGuideData);
}
bool VQUserConfigAssist::isNewGuideDataWithDB(DBConnection& db)
{
    return sharedInstance().isConfigValueTrue(vqcfg::NewGuideData, db);
}
bool VQUserConfigAssist::isSelectShoppingCard()
{
    return sharedInstance().isConfigValueTrue(vqcfg::SelectShoppingCard);
}
bool VQUserConfigAssist::hasEBAIConfig()
{
    return sharedInstance().isConfigValueTrue(vqcfg::EBAIConfig);
}
bool VQUserConfigAssist::isPollSync()
{
    return sharedInstance().isConfigValueTrue(vqcfg::PollSync);
}
bool VQUserConfigAssist::isUseCouponFee()
{
    return sharedInstance().isConfigValueTrue(vqcfg::UseCouponFee);
}
bool VQUserConfigAssist::isNewPaymethod()
{
    return sharedInstance().isConfigValueTrue(vqcfg::NewPaymethod);
}
bool VQUserConfigAssist::isMemberQueryCustomer()
{
    return sharedInstance().isConfigValueTrue(vqcfg::MemberQueryCustomer);
}
bool VQUserConfigAssist::isZQVVIPCard()
{
    return sharedInstance().isConfigValueTrue(vqcfg::ZQVVIPCard);
}

bool VQUserConfigAssist::isNoRechargeGiftAmount()
{
    return sharedInstance().isConfigValueFalse(vqcfg::NoRechargeGiftAmount);
}
bool VQUserConfigAssist::isComboShallAutoMatch()
{
    return sharedInstance().isConfigValueFalse(vqcfg::ComboShallAutoMatch);
}
bool VQUserConfigAssist::isNoChainStockInventoryQuery()
{
    return sharedInstance().isConfigValueFalse(vqcfg::NoChainStockInventoryQuery);
}
bool VQUserConfigAssist::isFlowinGetAllChainStoreInfos()
{
    return sharedInstance().isConfigValueFalse(vqcfg::FlowinGetAllChainStoreInfos);
}
bool VQUserConfigAssist::isRefuseToReceiveGoods()
{
    return sharedInstance().isConfigValueFalse(vqcfg::RefuseToReceiveGoods);
}
bool VQUserConfigAssist::isHideType()
{
    return sharedInstance().isConfigValueFalse(vqcfg::HideType);
}

bool VQUserConfigAssist::isChainStoreEditProduct()
{
    return !sharedInstance().isConfigValueFalse(vqcfg::ChainStoreEditProduct);
}
bool VQUserConfigAssist::isChainStoreEditMember()
{
    return !sharedInstance().isConfigValueFalse(vqcfg::ChainStoreEditMember);
}
bool VQUserConfigAssist::isChainStoreAddMember()
{
    return !sharedInstance().isConfigValueFalse(vqcfg::ChainStoreAddMember);
}
bool VQUserConfigAssist::isChainStoreAddProduct()
{
    return !sharedInstance().isConfigValueFalse(vqcfg::ChainStoreAddProduct);
}

bool VQUserConfigAssist::isNetOrderQuery()
{
    return sharedInstance().isConfigValueTrue(vqcfg::NetOrderQuery113)
        || sharedInstance().isConfigValueTrue(vqcfg::NetOrderQuery115)
        || sharedInstance().isConfigValueTrue(vqcfg::NetOrderQuery) || hasEBAIConfig();
}

bool VQUserConfigAssist::isChangeAndUnloading()
{
    return sharedInstance().isConfigValueSecond(vqcfg::ChangeAndUnloading)
        || sharedInstance().isConfigValueTrue(vqcfg::ChangeAndUnloading);
}

bool VQUserConfigAssist::isSettingNetOrderQueryTime()
{
    return sharedInstance().isConfigNetOrderQueryTime(vqcfg::NetOrderQueryTime);
}

QString VQUserConfigAssist::getNetOrderQueryConfigValue()
{
    const QString value = configValueByConfigTypeNumber(vqcfg::NetOrderQueryTime);
    if (value.isNull() || !(foundation::leadingDouble(value) > 5))
        return QString();
    return value;
}

std::int64_t VQUserConfigAssist::getProductOrderAmountCalculateModel()
{
    // Uncached: delivery-platform amounts must follow a change at once.
    const auto row = VQUserConfigDao::findByConfigTypeNumber(vqcfg::ProductOrderAmountCalculateModel);
    return row ? foundation::leadingLongLong(row->configValue) : 0;
}

std::int64_t VQUserConfigAssist::getNewPaythodSettingQueryTimeConfigValue()
{
    const auto row = sharedInstance().configByConfigTypeNumber(vqcfg::NewPaymethodQueryTime);
    if (!row)
        return 1;
    // Milliseconds to whole seconds; below one second the status query would
    // run back to back, so one second is the least.
    return std::max<std::int64_t>(1, foundation::leadingLongLong(row->configValue) / 1000);
}

std::int64_t VQUserConfigAssist::daysByAutoClearSalesOrders()
{
    const QString value = configValueByConfigTypeNumber(vqcfg::AutoClearSalesOrdersDays);
    const long long days = value.isNull() ? 0 : foundation::leadingLongLong(value);
    return days >= 1 && days <= 29 ? days : INT_MAX;
}
