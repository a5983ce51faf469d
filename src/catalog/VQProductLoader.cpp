#include "catalog/VQProductLoader.h"

#include "account/VQNTradeVersionControl.h"
#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "catalog/CatalogNotices.h"
#include "catalog/VQCombProductItemDao.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQTypeDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "foundation/text/VQInternationalControl.h"
#include "foundation/time/VQParseCronExpression.h"
#include "passes/VQLocalPassProductPromotion.h"
#include "passes/VQNPassProductVerification.h"
#include "passes/VQPassProduct.h"
#include "passes/VQPassProductDao.h"
#include "passes/VQPassProductPromotion.h"
#include "passes/VQPassProductPromotionDao.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/MemoryWarning.h"
#include "platform/foundation/NotificationCenter.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionRuleDao.h"
#include "sale/VQNOperationModeControl.h"
#include "sale/VQNProductAssist.h"

#include <QDateTime>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace vqproductloader_detail {

QString key(std::int64_t uid)
{
    return QString::number(uid);
}

std::shared_ptr<VQType> pseudoType(std::int64_t uid, const QString& name, std::int32_t order = 0)
{
    auto type = std::make_shared<VQType>();
    type->uid = uid;
    type->name = VQInternationalControl::localizedText(name);
    type->enabled = true;
    type->categoryOrder = order;
    return type;
}

// A copy of one element of a product list, of whatever kind it is.
VQProductLoader::Element copyOf(const VQProductLoader::Element& element)
{
    if (const auto product = std::dynamic_pointer_cast<VQProduct>(element))
        return product->copyWithZone();
    if (const auto offer = std::dynamic_pointer_cast<VQLocalPassProductPromotion>(element))
        return offer->copyWithZone();
    if (const auto group = std::dynamic_pointer_cast<VQPromotionComboGroup>(element))
        return std::make_shared<VQPromotionComboGroup>(*group);
    return element;
}

VQProductLoader::Elements copies(const VQProductLoader::Elements& list)
{
    VQProductLoader::Elements out;
    out.reserve(list.size());
    for (const auto& element : list)
        out.append(copyOf(element));
    return out;
}

// The rule's sort position; a rule without one sorts first.
double ruleSortValue(std::int64_t ruleUid)
{
    const auto rule = VQPromotionRuleDao::findByRuleUid(ruleUid);
    return rule ? rule->sortValue.toDouble() : 0;
}

// The product an element stands for in the offer sort.
std::shared_ptr<VQProduct> sortProduct(const VQProductLoader::Element& element, bool offers)
{
    if (offers) {
        const auto offer = std::dynamic_pointer_cast<VQLocalPassProductPromotion>(element);
        return offer ? offer->product : nullptr;
    }
    return std::dynamic_pointer_cast<VQProduct>(element);
}

} // namespace vqproductloader_detail

namespace ld = vqproductloader_detail;

template <class F> auto VQProductLoader::onQueue(F&& f)
{
    using R = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<R>) {
        queue_->sync([&] { f(); });
    } else {
        std::optional<R> result;
        queue_->sync([&] { result.emplace(f()); });
        return result ? std::move(*result) : R {};
    }
}

VQProductLoader& VQProductLoader::sharedInstance()
{
    static VQProductLoader instance;
    return instance;
}

VQProductLoader::VQProductLoader()
    : queue_(platform::DispatchQueue::serial(QStringLiteral("ProductLoader")))
{
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(
        platform::UIApplicationDidReceiveMemoryWarningNotification, nullptr, [this](const platform::Notification&) {
            clear();
            loadProductLoader();
        });
    // A burst of pushed changes gives one rebuild, a second after the last notice.
    center.addObserver(ClearCacheOnProductLoaderKey, nullptr, [this](const platform::Notification&) {
        const std::uint64_t notice = onQueue([this] { return ++clearNotices_; });
        platform::DispatchQueue::global()->after(1.0, [this, notice] {
            if (onQueue([this] { return clearNotices_; }) != notice)
                return;
            clear();
            loadProductLoader();
        });
    });
}

// Public operations.

std::optional<VQProductLoader::Types> VQProductLoader::getTypes()
{
    auto& self = sharedInstance();
    return self.onQueue([&self]() -> std::optional<Types> {
        if (!self.types_)
            return std::nullopt;
        Types out;
        for (const auto& type : *self.types_)
            out.append(type->copyWithZone());
        return out;
    });
}

void VQProductLoader::loadProductLoader()
{
    auto& self = sharedInstance();
    self.onQueue([&self] { self.loadTypes(); });
}

void VQProductLoader::clear()
{
    auto& self = sharedInstance();
    // A rebuild still waiting for its second is dropped with what it would
    // rebuild: after a log-off the tables it reads are gone.
    self.onQueue([&self] {
        ++self.clearNotices_;
        self.clearFields();
    });
}

void VQProductLoader::invalidProductsCache()
{
    auto& self = sharedInstance();
    self.onQueue([&self] { self.dropProducts(); });
}

VQProductLoader::Elements VQProductLoader::productsByTypeUid(std::int64_t typeUid)
{
    auto& self = sharedInstance();
    return self.onQueue([&self, typeUid] {
        const QString k = ld::key(typeUid);
        auto cached = self.typeUidAndProductsCache_.constFind(k);
        if (cached == self.typeUidAndProductsCache_.cend())
            cached = self.typeUidAndProductsCache_.insert(k, self.findByTypeUid(typeUid));
        return ld::copies(*cached);
    });
}

VQProductLoader::Types VQProductLoader::secondTypesByTypeUid(std::int64_t typeUid)
{
    auto& self = sharedInstance();
    return self.onQueue([&self, typeUid] {
        const QString k = ld::key(typeUid);
        auto cached = self.typeUidAndSecondTypesCache_.constFind(k);
        if (cached == self.typeUidAndSecondTypesCache_.cend()) {
            const Types children = VQTypeDao::hasSecondTypesByUid(typeUid)
                ? VQTypeDao::findSecondProductTypesWithTypeUid(typeUid)
                : Types();
            cached = self.typeUidAndSecondTypesCache_.insert(k, children);
        }
        return *cached;
    });
}

std::shared_ptr<VQType> VQProductLoader::typeByTypeUid(std::int64_t typeUid)
{
    auto& self = sharedInstance();
    return self.onQueue([&self, typeUid]() -> std::shared_ptr<VQType> {
        if (!self.types_)
            return nullptr;
        for (const auto& type : *self.types_) {
            if (type->uid == typeUid)
                return type;
        }
        return nullptr;
    });
}

std::shared_ptr<VQProduct> VQProductLoader::productByUid(std::int64_t uid)
{
    auto& self = sharedInstance();
    return self.onQueue([&self, uid]() -> std::shared_ptr<VQProduct> {
        const QString k = ld::key(uid);
        auto cached = self.productUidAndProductCache_.constFind(k);
        if (cached == self.productUidAndProductCache_.cend())
            cached = self.productUidAndProductCache_.insert(k, VQProductDao::findByUid(uid));
        // Always a copy: the cached product is shared with the category lists.
        return *cached ? (*cached)->copyWithZone() : nullptr;
    });
}

void VQProductLoader::setTypeUid(std::int64_t typeUid, const std::optional<Elements>& products)
{
    if (!products)
        return;
    auto& self = sharedInstance();
    self.queue_->async(
        [&self, typeUid, list = *products] { self.typeUidAndProductsCache_.insert(ld::key(typeUid), list); });
}

QList<std::shared_ptr<VQPassProduct>> VQProductLoader::getPassProducts()
{
    auto& self = sharedInstance();
    return self.onQueue([&self] { return self.passProductsField(); });
}

QList<std::shared_ptr<VQPassProductPromotion>> VQProductLoader::passProductPromotions()
{
    auto& self = sharedInstance();
    return self.onQueue([&self] { return self.passProductPromotionsField(); });
}

std::shared_ptr<VQPassProductPromotion> VQProductLoader::passProductPromotionByProductUid(std::int64_t productUid)
{
    auto& self = sharedInstance();
    return self.onQueue([&self, productUid] {
        if (!self.productUidAndPassProductPromotionCache_) {
            QHash<QString, std::shared_ptr<VQPassProductPromotion>> map;
            for (const auto& promotion : self.passProductPromotionsField())
                map.insert(ld::key(promotion->productUid), promotion); // the last one wins
            self.productUidAndPassProductPromotionCache_ = map;
        }
        return self.productUidAndPassProductPromotionCache_->value(ld::key(productUid));
    });
}

std::shared_ptr<VQPassProduct> VQProductLoader::passProductByProductUid(std::int64_t productUid)
{
    auto& self = sharedInstance();
    return self.onQueue([&self, productUid]() -> std::shared_ptr<VQPassProduct> {
        if (!self.productUidAndPassProductCache_) {
            QHash<QString, std::shared_ptr<VQPassProduct>> map;
            for (const auto& passProduct : self.passProductsField())
                map.insert(ld::key(passProduct->productUid), passProduct); // the last one wins
            self.productUidAndPassProductCache_ = map;
        }
        const auto found = self.productUidAndPassProductCache_->value(ld::key(productUid));
        return found ? found->copyWithZone() : nullptr;
    });
}

void VQProductLoader::checkRefershProductTypes()
{
    auto& self = sharedInstance();
    self.queue_->async([&self] {
        if (VQNOperationModeControl::isNoSaleMode())
            return;
        const QDateTime now = platform::Clock::now();
        self.checkComboGroupWithCurrDate(now);
        const bool hasCombos = self.promotionComboGroups_ && !self.promotionComboGroups_->isEmpty();
        bool stale = hasCombos != self.isExistInCurrTypes(kComboTypeUid);
        self.checkPassProductWithCurrDate(now);
        if (!stale) {
            const bool hasOffers = self.localPassProductPromotions_ && !self.localPassProductPromotions_->isEmpty();
            stale = hasOffers != self.isExistInCurrTypes(kPassProductTypeUid);
        }
        if (stale)
            self.loadTypes();
    });
}

void VQProductLoader::invalidCacheByTypeUid(std::int64_t typeUid)
{
    onQueue([this, typeUid] { typeUidAndProductsCache_.remove(ld::key(typeUid)); });
}

VQProductLoader::Elements VQProductLoader::sortProductList(const Elements& list)
{
    if (list.isEmpty())
        return list;
    const bool offers = std::dynamic_pointer_cast<VQLocalPassProductPromotion>(list.first()) != nullptr;
    if (!offers && !std::dynamic_pointer_cast<VQProduct>(list.first()))
        return list;
    const int sortKey = VQUserConfigAssist::configValueByConfigTypeNumber(1087).toInt();
    if (sortKey < 1 || sortKey > 4)
        return list;
    Elements sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Element& a, const Element& b) {
        const auto pa = ld::sortProduct(a, offers), pb = ld::sortProduct(b, offers);
        if (!pa || !pb)
            return pa != nullptr && pb == nullptr;
        switch (sortKey) {
        case 1:
            return pa->cookHouse3 < pb->cookHouse3;
        case 2:
            return pa->pinyin < pb->pinyin;
        case 3:
            return pa->sellingPrice < pb->sellingPrice;
        default:
            return pa->code < pb->code;
        }
    });
    return sorted;
}

// Steps on the queue.

void VQProductLoader::loadTypes()
{
    Types list;
    if (VQNOperationModeControl::isNoSaleMode()) {
        list.append(VQTypeDao::findAllIncludeHide());
    } else {
        const QDateTime now = platform::Clock::now();
        checkComboGroupWithCurrDate(now);
        if (promotionComboGroups_ && !promotionComboGroups_->isEmpty())
            list.append(ld::pseudoType(kComboTypeUid, QStringLiteral("套餐促销")));
        list.append(VQTypeDao::findAll());
        checkPassProductWithCurrDate(now);
        if (localPassProductPromotions_ && !localPassProductPromotions_->isEmpty())
            list.append(ld::pseudoType(kPassProductTypeUid, QStringLiteral("次卡")));
    }
    const auto n = static_cast<std::int32_t>(list.size());
    if (n < 6 && VQUserConfigAssist::isChainStoreAddProduct() && VQCashierAuthControl::hasCashierAuthWithAuthID(cashierauth::kAddAndEditProducts)
        && VQNOperationModeControl::isSaleMode() && !VQAppContext::getIsSelfHelp()
        && VQNTradeVersionControl::isNoArtTrainVersionAndBeautyVersion())
        list.append(ld::pseudoType(kAddTypeUid, QStringLiteral("新增分类"), n));
    types_ = list;
}

void VQProductLoader::checkComboGroupWithCurrDate(const QDateTime& now)
{
    if (!VQNOperationModeControl::isSaleMode())
        return;
    QList<std::shared_ptr<VQPromotionComboGroup>> groups = VQPromotionComboGroupDao::findShowInCategoryByDate(now);
    // By their rules' sort positions; groups of one rule keep their order.
    QHash<std::int64_t, double> sortValues;
    for (const auto& group : groups) {
        if (!sortValues.contains(group->ruleUid))
            sortValues.insert(group->ruleUid, ld::ruleSortValue(group->ruleUid));
    }
    std::stable_sort(groups.begin(), groups.end(),
        [&](const auto& a, const auto& b) { return sortValues.value(a->ruleUid) < sortValues.value(b->ruleUid); });
    QList<std::shared_ptr<VQPromotionComboGroup>> kept;
    for (const auto& group : groups) {
        const auto rule = VQPromotionRuleDao::findByRuleUid(group->ruleUid);
        if (rule && VQParseCronExpression::canUseRuleAtTheTime(now, rule->cronExpression, rule->excludeDateTime))
            kept.append(group);
    }
    promotionComboGroups_ = kept;
}

void VQProductLoader::checkPassProductWithCurrDate(const QDateTime& now)
{
    if (!VQNOperationModeControl::isSaleMode())
        return;
    const auto& promotions = passProductPromotionsField();
    if (promotions.isEmpty())
        return;
    const auto& passProducts = passProductsField();
    Elements offers;
    for (const auto& promotion : promotions) {
        const auto passProduct = std::find_if(passProducts.cbegin(), passProducts.cend(),
            [&](const auto& p) { return p->uid == promotion->passProductUid; });
        if (passProduct == passProducts.cend())
            continue;
        if (VQNPassProductVerification::validatePassProductIsExpired(**passProduct, now))
            continue;
        const auto product = VQProductDao::findByUid(promotion->productUid);
        if (!product || !product->enabled)
            continue;
        offers.append(std::make_shared<VQLocalPassProductPromotion>(**passProduct, *promotion, *product));
    }
    QList<std::shared_ptr<VQLocalPassProductPromotion>> sorted;
    for (const auto& offer : sortProductList(offers))
        sorted.append(std::static_pointer_cast<VQLocalPassProductPromotion>(offer));
    localPassProductPromotions_ = sorted;
}

const QList<std::shared_ptr<VQPassProduct>>& VQProductLoader::passProductsField()
{
    if (!passProducts_)
        passProducts_ = VQPassProductDao::findAllShowInRShop();
    return *passProducts_;
}

const QList<std::shared_ptr<VQPassProductPromotion>>& VQProductLoader::passProductPromotionsField()
{
    if (!passProductPromotions_)
        passProductPromotions_ = VQPassProductPromotionDao::findAll();
    return *passProductPromotions_;
}

VQProductLoader::Elements VQProductLoader::findByTypeUid(std::int64_t typeUid)
{
    Elements list;
    if (typeUid == kComboTypeUid) {
        for (const auto& group : promotionComboGroups_.value_or(QList<std::shared_ptr<VQPromotionComboGroup>>()))
            list.append(group);
        return list;
    }
    if (typeUid == kPassProductTypeUid) {
        for (const auto& offer :
            localPassProductPromotions_.value_or(QList<std::shared_ptr<VQLocalPassProductPromotion>>()))
            list.append(offer);
        return list;
    }
    const auto products = VQNTradeVersionControl::isArtTrainVersion()
        ? VQNProductAssist::findForArtTrainByTypeUid(typeUid)
        : VQNProductAssist::findByTypeUid(typeUid);
    QList<std::shared_ptr<VQProduct>> combinations;
    for (const auto& product : products) {
        if (product->isMixedSale())
            combinations.append(product);
    }
    if (!combinations.isEmpty()) {
        (void)VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            for (const auto& product : combinations)
                product->stock = VQCombProductItemDao::calStock(QString::number(product->uid), db);
        });
    }
    for (const auto& product : products) {
        productUidAndProductCache_.insert(ld::key(product->uid), product);
        list.append(product);
    }
    return list;
}

bool VQProductLoader::isExistInCurrTypes(std::int64_t uid) const
{
    if (!types_)
        return false;
    return std::any_of(types_->cbegin(), types_->cend(), [uid](const auto& type) { return type->uid == uid; });
}

void VQProductLoader::clearFields()
{
    dropProducts();
    promotionComboGroups_.reset();
    localPassProductPromotions_.reset();
    productUidAndPassProductCache_.reset();
    productUidAndPassProductPromotionCache_.reset();
    passProducts_.reset();
    passProductPromotions_.reset();
}

void VQProductLoader::dropProducts()
{
    types_.reset();
    typeUidAndProductsCache_.clear();
    typeUidAndSecondTypesCache_.clear();
    productUidAndProductCache_.clear();
}
