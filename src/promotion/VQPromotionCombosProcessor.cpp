#include "promotion/VQPromotionCombosProcessor.h"

#include "foundation/money/DecimalHelpers.h"
#include "foundation/time/VQParseCronExpression.h"
#include "members/VQMember.h"
#include "promotion/VQComboControl.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionComboPackage.h"
#include "promotion/VQPromotionCombos.h"
#include "promotion/VQPromotionCombosBundle.h"
#include "promotion/VQPromotionCoupon.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionRuleCustomerCategory.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Items = VQPromotionCombosProcessor::Items;

const platform::Decimal kComboHundred(100);

platform::Decimal comboPriceOf(const VQItem& line)
{
    return line.productSellingPrice.isNaN() ? platform::Decimal::zero() : line.productSellingPrice;
}

platform::Decimal comboDecimal(const platform::Decimal& value)
{
    return value.isNaN() ? platform::Decimal::zero() : value;
}

// Quantities are doubles; what is left after taking units is compared with a
// small tolerance so that 0.1 + 0.2 - 0.3 counts as nothing left.
constexpr double kComboEpsilon = 1e-9;

bool comboNothingLeft(double quantity)
{
    return quantity <= kComboEpsilon;
}

double comboSummedQuantity(std::int64_t productUid, const Items& items)
{
    double sum = 0;
    for (const auto& line : items) {
        if (line->productUid == productUid)
            sum += line->quantity;
    }
    return sum;
}

// Takes `take` units of the product from the lines in their order, each line
// once; the copies carry the units taken. Lines left with nothing leave the list.
Items comboTakeUnits(std::int64_t productUid, double take, std::int64_t comboGroupUid, Items& items)
{
    Items taken;
    double need = take;
    for (const auto& line : items) {
        if (comboNothingLeft(need))
            break;
        if (line->productUid != productUid || comboNothingLeft(line->quantity))
            continue;
        const double units = std::min(line->quantity, need);
        auto copy = line->copy();
        copy->quantity = units;
        copy->comboGroupUid = comboGroupUid;
        taken.append(copy);
        line->quantity -= units;
        need -= units;
    }
    items.removeIf([](const auto& line) { return comboNothingLeft(line->quantity); });
    return taken;
}

void comboSortCheapestFirst(Items& items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return comboPriceOf(*a) < comboPriceOf(*b); });
}

void comboSortDearestFirst(Items& items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return comboPriceOf(*a) > comboPriceOf(*b); });
}

platform::Decimal comboTimes(const platform::Decimal& price, std::int64_t multiple)
{
    return comboDecimal(price) * platform::Decimal::fromString(QString::number(static_cast<long long>(multiple)));
}

} // namespace

VQPromotionResult& VQPromotionCombosProcessor::processWithResult(VQPromotionResult& result, const VQPromotionData& data)
{
    promotionRules = VQPromotionCacheOper::promotionRulesWithType(ruleType());
    if (promotionRules.isEmpty())
        return result;
    const auto comboRows = VQPromotionCacheOper::promotionsByClass<VQPromotionCombos>();
    const auto comboGroups = VQPromotionCacheOper::promotionsByClass<VQPromotionComboGroup>();
    if (!comboRows || comboRows->isEmpty() || !comboGroups || comboGroups->isEmpty())
        return result;
    if (!result.order)
        return result;
    const VQMember* member = result.order->member.get();
    currentDate = data.currentDate();
    promotionCoupons = VQPromotionCacheOper::promotionCouponsWithType(ruleType());
    promotionRuleCustomerCategories = VQPromotionCacheOper::promotionRuleCustomerCategoriesWithType(ruleType());
    autoMatch_ = VQComboControl::hasComboShallAutoMatch();
    useNewUI_ = VQComboControl::hasUseNewUI();

    ComboGroups valid;
    ComboGroupDict dict;
    for (const auto& [rule, groups] : VQPromotionUtil::groupingByPromotionRules(promotionRules, *comboGroups)) {
        for (const auto& group : groups) {
            int fit = 1;
            std::shared_ptr<VQPromotionCoupon> coupon;
            if (!VQPromotionUtil::verifyPromotionWithPromotionRule(rule.get(), promotionCoupons,
                                                                   promotionRuleCustomerCategories, member, fit, coupon)
                || !VQParseCronExpression::canUseRuleAtTheTime(currentDate, rule->cronExpression, rule->excludeDateTime))
                continue;
            valid.append(group);
            ComboRows rows;
            for (const auto& row : *comboRows) {
                if (!row || row->comboGroupUid != group->uid)
                    continue;
                // A copy at the group's price: the cache's rows are shared with other threads.
                auto priced = std::make_shared<VQPromotionCombos>(*row);
                priced->comboPrice = group->comboPrice;
                rows.append(priced);
            }
            if (!rows.isEmpty())
                dict.insert(group->uid, rows);
        }
    }

    processLockPromotionComboWithResult(result, valid);
    mergeItemsWithResult(result);
    auto& pool = result.order->items;
    if ((pool.isEmpty() && lockPromotionComboGroups.isEmpty()) || valid.isEmpty()) {
        result.lockPromotionComboGroups = lockPromotionComboGroups;
        return result;
    }

    Items lockedLines;
    Items looseLines;
    for (const auto& line : pool) {
        if (isLockComboPromotionItem(*line))
            lockedLines.append(line->copy());
        else
            looseLines.append(line->copy());
    }
    std::stable_sort(valid.begin(), valid.end(),
                     [](const auto& a, const auto& b) { return comboDecimal(a->comboPrice) > comboDecimal(b->comboPrice); });
    pool.clear();

    if (!lockPromotionComboGroups.isEmpty()) {
        for (const auto& locked : lockPromotionComboGroups) {
            const auto group = VQPromotionUtil::promotionComboGroupWithComboGroupUid(locked->comboGroupUid, valid);
            if (!group)
                continue;
            Items own;
            for (const auto& line : locked->items)
                own.append(line->copy());
            processPromotionComboProcessorWithResult(result, dict, *group, own);
            // What the locked combo could not use is sold as a loose line at full price.
            for (const auto& line : own) {
                line->discount = kComboHundred;
                line->comboGroupUid = 0;
                pool.append(line);
            }
        }
    }
    if (!looseLines.isEmpty()) {
        for (const auto& group : valid)
            processPromotionComboProcessorWithResult(result, dict, *group, looseLines);
    }
    pool.append(looseLines);
    pool.append(lockedLines);
    result.lockPromotionComboGroups = lockPromotionComboGroups;
    return result;
}

bool VQPromotionCombosProcessor::lockPromotionComboGroup(const VQNLockPromotionComboGroup& group,
                                                         const ComboGroups& valid)
{
    return std::any_of(valid.begin(), valid.end(), [&](const auto& entry) { return entry->uid == group.comboGroupUid; });
}

void VQPromotionCombosProcessor::processLockPromotionComboWithResult(VQPromotionResult& result,
                                                                    const ComboGroups& promotionComboGroups)
{
    auto& pool = result.order->items;
    QList<std::shared_ptr<VQNLockPromotionComboGroup>> dissolved;
    for (const auto& group : lockPromotionComboGroups) {
        group->isValidated = lockPromotionComboGroup(*group, promotionComboGroups);
        if (!group->isValidated) {
            dissolved.append(group);
            continue;
        }
        for (const auto& line : group->items) {
            for (const auto& entry : pool) {
                if (entry->uid == line->uid)
                    entry->quantity -= line->quantity;
            }
        }
    }
    // A dissolved group's lines are already in the pool as cart lines: they
    // simply stay there as loose lines. Only a line the pool lacks joins it.
    for (const auto& group : dissolved) {
        for (const auto& line : group->items) {
            const bool inPool = std::any_of(pool.begin(), pool.end(), [&](const auto& entry) { return entry->uid == line->uid; });
            if (!inPool)
                pool.append(line->copy());
        }
    }
    pool.removeIf([](const auto& line) { return comboNothingLeft(line->quantity); });
    for (const auto& group : dissolved)
        lockPromotionComboGroups.removeOne(group);
}

void VQPromotionCombosProcessor::mergeItemsWithResult(VQPromotionResult& result)
{
    Items merged;
    for (const auto& line : result.order->items) {
        // Only lines at one price fold together: a line at another price keeps it.
        const auto at = std::find_if(merged.begin(), merged.end(), [&](const auto& kept) {
            return kept->productUid == line->productUid && comboPriceOf(*kept) == comboPriceOf(*line)
                && kept->comboGroupUid == line->comboGroupUid;
        });
        if (at != merged.end())
            (*at)->quantity += line->quantity;
        else
            merged.append(line);
    }
    result.order->items = merged;
}

bool VQPromotionCombosProcessor::isLockComboPromotionItem(const VQItem& item) const
{
    return std::any_of(lockPromotionComboGroups.begin(), lockPromotionComboGroups.end(),
                       [&](const auto& group) { return group->comboGroupUid == item.comboGroupUid; });
}

void VQPromotionCombosProcessor::processPromotionComboProcessorWithResult(VQPromotionResult& result,
                                                                         const ComboGroupDict& dict,
                                                                         const VQPromotionComboGroup& group,
                                                                         Items& tempOrderItems)
{
    comboSortCheapestFirst(tempOrderItems);
    if (VQPromotionUtil::isNewPromotionComboWithComboGroupDict(&dict, group))
        newPromotionComboProcessorWithResult(result, dict, group, tempOrderItems);
    else
        oldPromotionComboProcessorWithResult(result, dict, group, tempOrderItems);
}

std::int32_t VQPromotionCombosProcessor::computePromotionComboMinMultipleWithPromotionComboList(
    const ComboRows& rows, const Items& tempOrderItems)
{
    if (rows.isEmpty())
        return 0;
    double smallest = std::numeric_limits<double>::infinity();
    for (const auto& row : rows) {
        // A row of no units is no requirement one can count sets by.
        if (row->productQuantity <= 0)
            return 0;
        const double available = comboSummedQuantity(row->productUid, tempOrderItems);
        if (available + kComboEpsilon < row->productQuantity)
            return 0;
        smallest = std::min(smallest, std::trunc(available / row->productQuantity + kComboEpsilon));
    }
    return static_cast<std::int32_t>(std::clamp(smallest, 0.0, double(std::numeric_limits<std::int32_t>::max())));
}

void VQPromotionCombosProcessor::oldPromotionComboProcessorWithResult(VQPromotionResult& result,
                                                                     const ComboGroupDict& dict,
                                                                     const VQPromotionComboGroup& group,
                                                                     Items& tempOrderItems)
{
    const auto rows = dict.value(group.uid);
    if (rows.isEmpty())
        return;
    const std::int32_t multiple = computePromotionComboMinMultipleWithPromotionComboList(rows, tempOrderItems);
    if (multiple == 0)
        return;
    auto bundle = std::make_shared<VQPromotionCombosBundle>();
    bundle->minMultiple = multiple;
    bundle->comboPrice = comboTimes(group.comboPrice, multiple);
    for (const auto& row : rows)
        bundle->combosList.append(comboTakeUnits(row->productUid, row->productQuantity * multiple, row->comboGroupUid,
                                                 tempOrderItems));
    bundle->ruleUid = rows.first()->ruleUid;
    spreadComboPrice(*bundle, false);
    result.comboBundles.append(bundle);
}

void VQPromotionCombosProcessor::newPromotionComboProcessorWithResult(VQPromotionResult& result,
                                                                     const ComboGroupDict& dict,
                                                                     const VQPromotionComboGroup& group,
                                                                     Items& tempOrderItems)
{
    Q_UNUSED(dict);
    const auto packages = VQPromotionUtil::getComboPackageList(group, false);
    if (packages.isEmpty())
        return;
    // Under the new combo interface option-package combos come only from the cashier's locked groups.
    if (useNewUI_ && lockPromotionComboGroups.isEmpty())
        return;
    Items source;
    for (const auto& line : tempOrderItems) {
        if (autoMatch_ || line->comboGroupUid > 0)
            source.append(line->copy());
    }
    std::int32_t multiple = 0;
    PackageBundles kept;
    for (const auto& package : packages) {
        // The rows without a package are required products, each in its own quantity.
        const auto bundle = package->optionQuantity == 0 || package->packageUid == 0
            ? zeroOptionQuantityWithComboPackage(*package, source)
            : noZeroOptionQuantityWithComboPackage(*package, source);
        if (multiple == 0)
            multiple = bundle->minMultiple;
        if (bundle->minMultiple > 0 && !bundle->items.isEmpty())
            kept.append(bundle);
        if (bundle->minMultiple == 0) {
            multiple = 0;
            break;
        }
        multiple = std::min(multiple, bundle->minMultiple);
    }
    if (multiple <= 0 || kept.size() != packages.size())
        return;
    filterQuantityMultiple(kept, multiple);
    const Bundles bundles = splitBundle(kept, multiple, group);
    removeFromOrderItems(bundles, tempOrderItems);
    result.comboBundles.append(bundles);
}

std::shared_ptr<VQPromotionComboPackageBundle> VQPromotionCombosProcessor::zeroOptionQuantityWithComboPackage(
    const VQPromotionComboPackage& package, Items& tempOrderItems)
{
    auto bundle = std::make_shared<VQPromotionComboPackageBundle>();
    bundle->packageUid = package.packageUid;
    bundle->optionQuantity = package.optionQuantity;
    bundle->requiredQuantity = package.requiredQuantity;
    bundle->minMultiple =
        computePromotionComboMinMultipleWithPromotionComboList(package.promotionComboList, tempOrderItems);
    if (bundle->minMultiple <= 0)
        return bundle;
    for (const auto& row : package.promotionComboList)
        bundle->items.append(comboTakeUnits(row->productUid, row->productQuantity * bundle->minMultiple,
                                            row->comboGroupUid, tempOrderItems));
    return bundle;
}

std::shared_ptr<VQPromotionComboPackageBundle> VQPromotionCombosProcessor::noZeroOptionQuantityWithComboPackage(
    const VQPromotionComboPackage& package, Items& tempOrderItems)
{
    Items chosen;
    for (const auto& line : tempOrderItems) {
        const bool listed = std::any_of(package.promotionComboList.begin(), package.promotionComboList.end(),
                                        [&](const auto& row) { return row->productUid == line->productUid; });
        if (!listed)
            continue;
        // Whole units only; a fraction stays where it is.
        const double whole = std::trunc(line->quantity + kComboEpsilon);
        if (whole < 1)
            continue;
        auto copy = line->copy();
        copy->quantity = whole;
        chosen.append(copy);
        line->quantity = line->quantity > whole ? line->quantity - whole : 0;
    }
    tempOrderItems.removeIf([](const auto& line) { return comboNothingLeft(line->quantity); });

    const std::int32_t optionQuantity = std::max<std::int32_t>(package.optionQuantity, 1);
    const std::int32_t multiple = getTotalQuantity(chosen) / optionQuantity;
    double need = static_cast<double>(optionQuantity) * multiple;
    auto bundle = std::make_shared<VQPromotionComboPackageBundle>();
    bundle->packageUid = package.packageUid;
    bundle->optionQuantity = package.optionQuantity;
    bundle->requiredQuantity = package.requiredQuantity;
    bundle->minMultiple = multiple;
    for (const auto& copy : chosen) {
        if (comboNothingLeft(need))
            break;
        if (copy->quantity > need)
            copy->quantity = need;
        need -= copy->quantity;
        bundle->items.append(copy);
    }
    return bundle;
}

std::int32_t VQPromotionCombosProcessor::getTotalQuantity(const Items& items)
{
    std::int64_t total = 0;
    for (const auto& line : items)
        total += static_cast<std::int64_t>(std::trunc(line->quantity + kComboEpsilon));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max()));
}

void VQPromotionCombosProcessor::filterQuantityMultiple(const PackageBundles& bundles, std::int32_t minMultiple)
{
    for (const auto& bundle : bundles) {
        comboSortDearestFirst(bundle->items);
        if (bundle->minMultiple <= minMultiple)
            continue;
        if (bundle->optionQuantity > 0 && bundle->packageUid != 0) {
            // A choice keeps its cheapest units.
            const std::int64_t limit = static_cast<std::int64_t>(bundle->requiredQuantity) * minMultiple;
            while (!bundle->items.isEmpty() && getTotalQuantity(bundle->items) > limit) {
                auto& first = bundle->items.first();
                first->quantity -= 1;
                if (first->quantity < 1)
                    bundle->items.removeFirst();
            }
        } else {
            // Required products: each product keeps the units of the multiple,
            // the cheapest ones, as every product of the package had its own
            // share of the sets.
            QMap<std::int64_t, double> allowed;
            for (const auto& line : bundle->items)
                allowed[line->productUid] += line->quantity;
            for (auto it = allowed.begin(); it != allowed.end(); ++it)
                it.value() = it.value() / bundle->minMultiple * minMultiple;
            for (auto it = bundle->items.rbegin(); it != bundle->items.rend(); ++it) {
                double& left = allowed[(*it)->productUid];
                (*it)->quantity = std::min((*it)->quantity, std::max(left, 0.0));
                left -= (*it)->quantity;
            }
            bundle->items.removeIf([](const auto& line) { return comboNothingLeft(line->quantity); });
        }
        bundle->minMultiple = minMultiple;
    }
}

VQPromotionCombosProcessor::Bundles VQPromotionCombosProcessor::splitBundle(const PackageBundles& bundles,
                                                                          std::int32_t minMultiple,
                                                                          const VQPromotionComboGroup& comboGroup) const
{
    Q_UNUSED(minMultiple);
    if (bundles.isEmpty())
        return {};
    Items lines;
    for (const auto& bundle : bundles)
        lines.append(bundle->items);
    return {createCombosBundleWithComboGroup(comboGroup, bundles.first()->minMultiple, lines)};
}

std::shared_ptr<VQPromotionCombosBundle> VQPromotionCombosProcessor::createCombosBundleWithComboGroup(
    const VQPromotionComboGroup& comboGroup, std::int64_t minMultiple, const Items& combosList) const
{
    auto bundle = std::make_shared<VQPromotionCombosBundle>();
    bundle->promotionUid = comboGroup.uid;
    bundle->ruleUid = comboGroup.ruleUid;
    bundle->comboGroupUid = comboGroup.uid;
    bundle->minMultiple = minMultiple;
    bundle->comboPrice = comboTimes(comboGroup.comboPrice, minMultiple);
    bundle->combosList = combosList;
    if (useNewUI_ && !combosList.isEmpty())
        bundle->groupBatchUid = combosList.first()->groupBatchUId;
    return bundle;
}

void VQPromotionCombosProcessor::removeFromOrderItems(const Bundles& bundles, Items& orderItems)
{
    for (const auto& bundle : bundles) {
        for (const auto& line : bundle->combosList) {
            double need = line->quantity;
            // The candidate the units were copied from first, then the product's other lines.
            for (const auto& candidate : orderItems) {
                if (candidate->uid != line->uid || candidate->productUid != line->productUid)
                    continue;
                const double units = std::min(candidate->quantity, need);
                candidate->quantity -= units;
                need -= units;
            }
            for (const auto& candidate : orderItems) {
                if (comboNothingLeft(need))
                    break;
                if (candidate->productUid != line->productUid || comboNothingLeft(candidate->quantity))
                    continue;
                const double units = std::min(candidate->quantity, need);
                candidate->quantity -= units;
                need -= units;
            }
            orderItems.removeIf([](const auto& candidate) { return comboNothingLeft(candidate->quantity); });
        }
        spreadComboPrice(*bundle, true);
    }
}

void VQPromotionCombosProcessor::spreadComboPrice(VQPromotionCombosBundle& bundle, bool stampComboGroup)
{
    const QString code = QString::fromLatin1(promotioncodes::kCombo);
    platform::Decimal total;
    for (const auto& line : bundle.combosList) {
        const platform::Decimal price = comboPriceOf(*line);
        if (!price.isZero())
            total = total + price * foundation::toDecimalNumber(line->quantity);
    }
    // Free lines alone: the combo is still a bundle, at rate 0.
    const platform::Decimal rate =
        total.isZero() ? platform::Decimal::zero() : comboDecimal(bundle.comboPrice) / total * kComboHundred;
    for (const auto& line : bundle.combosList) {
        if (!line->discountTypes.contains(code))
            line->discountTypes.append(code);
        line->discountType = 1;
        VQPromotionResult::removeDiscountDetail(code, *line);
        auto detail = std::make_shared<VQDiscountDetail>();
        detail->discountType = code;
        detail->discountRate = rate;
        detail->discountRuleUid = bundle.ruleUid;
        detail->discountAmount = comboPriceOf(*line) * (kComboHundred - rate) / kComboHundred;
        line->discountDetails.append(detail);
        if (stampComboGroup)
            line->comboGroupUid = bundle.comboGroupUid;
    }
}
