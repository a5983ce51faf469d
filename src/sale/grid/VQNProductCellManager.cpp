#include "sale/grid/VQNProductCellManager.h"

#include "account/VQNIndustryVersionControl.h"
#include "account/VQNTradeVersionControl.h"
#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "api/VQAPIDispatcher.h"
#include "catalog/VQCaseProductDao.h"
#include "catalog/VQCaseProductManager.h"
#include "catalog/VQCombProductItemDao.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnit.h"
#include "catalog/VQProductUnitDao.h"
#include "catalog/VQProductUnitExchange.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "catalog/VQProductUnitHelper.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQOptionControl.h"
#include "core/options/VQUserOption.h"
#include "foundation/money/DecimalHelpers.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "passes/VQLocalPassProductPromotion.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/DispatchQueue.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionComboPackage.h"
#include "promotion/VQPromotionCombos.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/VQNProductAssist.h"
#include "sale/grid/ProductCellLookups.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "stock/VQNAuditControl.h"
#include "stock/VQNCountControl.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

Q_LOGGING_CATEGORY(lcProductCell, "ledrix.sale.grid")

namespace vqnproductcellmanager_detail {

using platform::Decimal;

constexpr std::int64_t kSaleMode = 1;
constexpr std::int64_t kCountStockMode = 3;
constexpr std::int64_t kAuditStockMode = 6;
constexpr std::int64_t kBookingMode = 7;

bool hasStock(const Decimal& stock)
{
    return stock.sign() > 0;
}

// At most two decimals, trailing zeros removed, from the decimal itself; "0" when absent.
QString twoPlaces(const Decimal& number)
{
    if (number.isNaN())
        return QStringLiteral("0");
    return foundation::currencyString(number.rounded(2, Decimal::RoundingMode::Plain));
}

bool stockEnforced(const VQProduct& product)
{
    if (VQUserOption::isStockBelowZero(VQAppContext::getUserOption().get()))
        return true;
    return VQNTradeVersionControl::isRepastVersion() && VQNProductAssist::isSellStateWithProductUid(product.uid);
}

// Whether no item product other than the combination itself has stock, asked
// in one transaction; a pool that cannot be read sells nothing.
bool combinationSoldOut(std::int64_t productUid)
{
    bool soldOut = true;
    const bool ran = VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        soldOut = VQCombProductItemDao::isSoldOut(QString::number(productUid), db);
    });
    return ran ? soldOut : true;
}

// NO as soon as one of the family has stock (in list order).
bool familyOutOfStock(const ProductCellLookups::Products& family)
{
    return std::none_of(family.begin(), family.end(), [](const auto& member) { return member && hasStock(member->stock); });
}

QString stockLine(const VQProduct& product)
{
    const QString title = VQInternationalControl::localizedText(QStringLiteral("库存"));
    if (VQCashierAuthControl::hasCashierAuthWithAuthID(cashierauth::kShowStockFigures))
        return QStringLiteral("%1:%2").arg(title, twoPlaces(product.stock));
    return title + QStringLiteral(":***");
}

// The book stock in the counted unit, when both units have a usable exchange.
Decimal stockInUnit(const VQProduct& product, std::int64_t unitUid)
{
    Decimal stock = product.stock;
    const auto base = VQProductUnitHelper::getBaseProductUnitWithProductUid(product.uid);
    const auto unit = VQProductUnitDao::findByUid(unitUid);
    if (!unit || !base)
        return stock;
    const auto baseExchange = VQProductUnitExchangeDao::findByProductUnitUid(base->uid, product.uid);
    const auto unitExchange = VQProductUnitExchangeDao::findByProductUnitUid(unit->uid, product.uid);
    if (!baseExchange || !unitExchange)
        return stock;
    if (baseExchange->exchangeQuantity.isNaN() || baseExchange->exchangeQuantity.isNegative()
        || unitExchange->exchangeQuantity.sign() <= 0)
        return stock;
    return stock * (baseExchange->exchangeQuantity / unitExchange->exchangeQuantity);
}

void onMain(std::function<void()> block)
{
    platform::DispatchQueue::main()->async(std::move(block));
}

// Percent-encodes each segment of a relative picture path; null for a path
// that could leave the picture host's folder.
QString encodedPath(const QString& path)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (path.contains(QLatin1String("..")) || scheme.match(path).hasMatch() || path.contains(QLatin1Char('\\'))
        || path.startsWith(QLatin1String("//")))
        return QString();
    QStringList segments;
    for (const QString& segment : path.split(QLatin1Char('/')))
        segments << QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return segments.join(QLatin1Char('/'));
}

bool isLoopbackHost(const QString& host)
{
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1");
}

} // namespace vqnproductcellmanager_detail

namespace pcm = vqnproductcellmanager_detail;
using platform::Decimal;

// ---- out-of-stock rules ----

bool VQNProductCellManager::isOutOsStock(const VQProduct& product)
{
    ProductCellLookups lookups;
    return isOutOsStock(product, lookups);
}

bool VQNProductCellManager::isOutOsStock(const VQProduct& product, ProductCellLookups& lookups)
{
    if (pcm::stockEnforced(product)) {
        if (product.isCaseProduct) {
            // A case without case rows cannot be sold on the grid.
            const auto rows = VQCaseProductDao::findByProductUid(product.uid);
            if (!rows || rows->isEmpty())
                return true;
            return !VQCaseProductManager::caseProductCanBuy(product.uid, nullptr, 1);
        }
        if (product.noStock == 1)
            return false;
        return isOutOfStockWithProduct(product, lookups);
    }
    if (product.isMixedSale())
        return pcm::combinationSoldOut(product.uid);
    return false;
}

bool VQNProductCellManager::isOutOfStockWithProduct(const VQProduct& product)
{
    ProductCellLookups lookups;
    return isOutOfStockWithProduct(product, lookups);
}

bool VQNProductCellManager::isOutOfStockWithProduct(const VQProduct& product, ProductCellLookups& lookups)
{
    const auto spu = lookups.productsOfSPU(product.attribute5);
    if (spu.size() >= 2)
        return pcm::familyOutOfStock(spu);
    const auto prefix = lookups.productsOfPrefix(product.preBarcode);
    if (prefix.size() >= 2)
        return pcm::familyOutOfStock(prefix);
    const auto items = VQCombProductItemDao::findByUID(QString::number(product.uid));
    if (!items.isEmpty()) {
        for (const auto& item : items) {
            if (!item || item->combItemProductUid == product.uid)
                continue;
            const auto itemProduct = VQProductDao::findByUid(item->combItemProductUid);
            if (itemProduct && pcm::hasStock(itemProduct->stock))
                return false;
        }
        return true;
    }
    return !pcm::hasStock(product.stock);
}

bool VQNProductCellManager::isComboOutStockWithComboGroup(const VQPromotionComboGroup& group)
{
    ProductCellLookups lookups;
    return isComboOutStockWithComboGroup(group, lookups);
}

bool VQNProductCellManager::isComboOutStockWithComboGroup(const VQPromotionComboGroup& group,
                                                          ProductCellLookups& lookups)
{
    bool outOfStock = false;
    for (const auto& package : VQPromotionUtil::getComboPackageList(group, false)) {
        if (!package)
            continue;
        qsizetype count = 0;
        for (const auto& row : package->promotionComboList) {
            if (!row)
                continue;
            auto product = VQProductDao::findByUid(row->productUid);
            if (!product) {
                // A product that is gone has no stock.
                product = std::make_shared<VQProduct>();
                product->uid = row->productUid;
                product->stock = Decimal::notANumber();
            }
            if (isOutOsStock(*product, lookups))
                ++count;
        }
        if (count > 0 && count == package->promotionComboList.size())
            outOfStock = true;
    }
    return outOfStock;
}

// ---- tile content ----

QString VQNProductCellManager::priceRangeStringWithProducts(const QList<std::shared_ptr<VQProduct>>& products,
                                                            const QString& moneySign)
{
    QList<std::shared_ptr<VQProduct>> sorted;
    for (const auto& product : products) {
        if (product)
            sorted << product;
    }
    if (sorted.isEmpty())
        return QString();
    // An absent price sorts as zero.
    const auto price = [](const std::shared_ptr<VQProduct>& p) {
        return p->sellingPrice.isNaN() ? Decimal::zero() : p->sellingPrice;
    };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const auto& a, const auto& b) { return price(a).compare(price(b)) < 0; });
    return QStringLiteral("%1%2~%3%4")
        .arg(moneySign, foundation::currencyString(sorted.first()->sellingPrice), moneySign,
             foundation::currencyString(sorted.last()->sellingPrice));
}

QString VQNProductCellManager::getDiffirentOutofStockImage()
{
    switch (VQOptionControl::productCellDisplayType()) {
    case 0: return QStringLiteral("n_product_outof_stock_null");
    case 1: return QStringLiteral("n_product_outof_stock_small");
    case 2: return QStringLiteral("n_product_outof_stock_large");
    default: return QString();
    }
}

std::pair<bool, QString> VQNProductCellManager::stockImage(const VQProduct& product, std::int64_t modeStatus)
{
    // Without "明盘" the book stock stays hidden, and so does the badge that
    // would tell a blind count when it matches.
    if (!VQCashierAuthControl::hasCashierAuthWithAuthID(cashierauth::kShowStockFigures))
        return {true, QString()};
    if (modeStatus == pcm::kAuditStockMode) {
        const auto estimates = VQNAuditControl::findAll();
        for (auto it = estimates.begin(); it != estimates.end(); ++it) {
            bool ok = false;
            if (it.key().toLongLong(&ok) != product.uid || !ok)
                continue;
            const bool equal = !it->modifyStock.isNaN() && !product.stock.isNaN()
                && it->modifyStock.compare(product.stock) == 0;
            return {false, QString::fromLatin1(equal ? kNormalStockImage : kExceptionalStockImage)};
        }
        return {true, QString()};
    }
    const auto counts = VQNCountControl::modifyStocks();
    const auto found = counts.constFind(product.uid);
    if (found == counts.constEnd())
        return {true, QString()};
    const Decimal book = pcm::stockInUnit(product, found->productUnitUid);
    const double counted = found->quantity.isNaN() ? 0 : found->quantity.doubleValue();
    const double bookValue = book.isNaN() ? 0 : book.doubleValue();
    return {false, QString::fromLatin1(counted != bookValue ? kExceptionalStockImage : kNormalStockImage)};
}

VQNProductCellManager::Content VQNProductCellManager::productInfo(const Entry& entry, ProductCellLookups& lookups)
{
    Content content;
    content.outOfStockImage = getDiffirentOutofStockImage();
    const QString sign = VQCurrentLocaleControl::getMoneySign();
    const std::int64_t mode = VQModeStatusHelper::getModeStatus();
    const bool countMode = VQModeStatusHelper::isCountModeWithModeStatus(mode);

    if (const auto group = std::dynamic_pointer_cast<VQPromotionComboGroup>(entry)) {
        if (countMode)
            return content; // the tiles never ask for a combo in the count modes
        if (mode == pcm::kSaleMode)
            content.hideOutOfStock = !isComboOutStockWithComboGroup(*group, lookups);
        content.name = group->comboName;
        content.price = sign
            + VQDecimalPlaceControl::getStringRetainTwoPoint(foundation::currencyString(group->comboPrice));
        return content;
    }
    if (const auto pass = std::dynamic_pointer_cast<VQLocalPassProductPromotion>(entry)) {
        content.name = pass->descriptionInfo;
        content.price = sign + VQDecimalPlaceControl::getStringRetainTwoPoint(foundation::currencyString(pass->price));
        return content;
    }
    const auto product = std::dynamic_pointer_cast<VQProduct>(entry);
    if (!product)
        return content;

    if (mode == pcm::kSaleMode)
        content.hideOutOfStock = !isOutOsStock(*product, lookups);
    content.name = VQNProductAssist::getProductNameWithProduct(*product);
    if (countMode) {
        content.name += VQNProductAssist::getExtendInfoWithProduct(*product);
        content.price = pcm::stockLine(*product);
        const auto [hide, image] = stockImage(*product, mode);
        content.hideStockImage = hide;
        content.stockImage = image;
        return content;
    }
    if (mode == pcm::kBookingMode) {
        QString second;
        if (product->minSellingPrice && product->maxSellingPrice
            && product->minSellingPrice->compare(*product->maxSellingPrice) != 0)
            second = QStringLiteral("%1%2~%3%4")
                         .arg(sign, foundation::currencyString(*product->minSellingPrice), sign,
                              foundation::currencyString(*product->maxSellingPrice));
        else
            second = sign + foundation::currencyString(product->sellingPrice);
        content.price = pcm::stockLine(*product) + QLatin1Char('\n') + second;
    } else {
        const auto spu = lookups.productsOfSPU(product->attribute5);
        if (spu.size() >= 2) {
            content.price = priceRangeStringWithProducts(spu, sign);
        } else {
            const auto prefix = lookups.productsOfPrefix(product->preBarcode);
            content.price = prefix.size() >= 2 ? priceRangeStringWithProducts(prefix, sign)
                                               : sign + pcm::twoPlaces(product->sellingPrice);
        }
    }
    content.hideStockImage = true;
    content.stockImage = QString::fromLatin1(kNormalStockImage);
    return content;
}

void VQNProductCellManager::getProductInfoWithProduct(const Entry& entry, InfoBlock completeBlock,
                                                      std::shared_ptr<ProductCellLookups> lookups)
{
    if (!lookups)
        lookups = std::make_shared<ProductCellLookups>();
    platform::DispatchQueue::global()->async([entry, lookups, block = std::move(completeBlock)]() mutable {
        Content content = productInfo(entry, *lookups);
        pcm::onMain([content = std::move(content), block = std::move(block)] {
            if (block)
                block(content.name, content.price, content.hideStockImage, content.stockImage,
                      content.hideOutOfStock, content.outOfStockImage);
        });
    });
}

void VQNProductCellManager::getStockImageWithProduct(const std::shared_ptr<VQProduct>& product,
                                                     StockImageBlock completeBlock)
{
    platform::DispatchQueue::global()->async([product, block = std::move(completeBlock)]() mutable {
        const std::int64_t mode
            = VQModeStatusHelper::getModeStatus() == pcm::kAuditStockMode ? pcm::kAuditStockMode : pcm::kCountStockMode;
        std::pair<bool, QString> badge{true, QString()};
        if (product)
            badge = stockImage(*product, mode);
        pcm::onMain([badge, block = std::move(block)] {
            if (block)
                block(badge.first, badge.second);
        });
    });
}

// ---- thumbnails ----

QString VQNProductCellManager::thumbnailUrl(const QString& base, const QString& path)
{
    if (base.isEmpty() || path.isEmpty())
        return QString();
    const QString encoded = pcm::encodedPath(path);
    if (encoded.isNull()) {
        qCDebug(lcProductCell) << "picture path refused";
        return QString();
    }
    const QUrl baseUrl(base, QUrl::StrictMode);
    const bool https = baseUrl.scheme() == QLatin1String("https");
    const bool loopbackHttp = baseUrl.scheme() == QLatin1String("http") && pcm::isLoopbackHost(baseUrl.host());
    if (!baseUrl.isValid() || baseUrl.host().isEmpty() || !baseUrl.userInfo().isEmpty() || !(https || loopbackHttp)) {
        qCDebug(lcProductCell) << "picture base address refused";
        return QString();
    }
    // img/p/123.jpg -> img/p/123_200x200.jpg; no extension -> img/p/123_200x200.
    const qsizetype slash = encoded.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = encoded.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = dot > slash;
    const QString stem = hasExtension ? encoded.left(dot) : encoded;
    const QString extension = hasExtension ? encoded.mid(dot + 1) : QString();
    const QString joined = base + QStringLiteral("%1_200x200.%2").arg(stem, extension);
    const QUrl url(joined, QUrl::StrictMode);
    if (!url.isValid() || url.host() != baseUrl.host() || url.scheme() != baseUrl.scheme())
        return QString();
    return joined;
}

std::pair<QString, QString> VQNProductCellManager::productImageUrl(const Entry& entry, ProductCellLookups& lookups)
{
    QString fallback = VQNIndustryVersionControl::getProductDefaultImageNameWithIscombo(false);
    QString path;
    const std::int64_t mode = VQModeStatusHelper::getModeStatus();
    if (const auto group = std::dynamic_pointer_cast<VQPromotionComboGroup>(entry)) {
        if (!VQModeStatusHelper::isCountModeWithModeStatus(mode)) {
            fallback = VQNIndustryVersionControl::getProductDefaultImageNameWithIscombo(true);
            path = group->defaultImagePath;
        }
    } else {
        std::shared_ptr<VQProduct> product;
        if (const auto pass = std::dynamic_pointer_cast<VQLocalPassProductPromotion>(entry))
            product = pass->product;
        else
            product = std::dynamic_pointer_cast<VQProduct>(entry);
        if (product && !product->code.isEmpty()) {
            for (const auto& photo : lookups.photosOfBarcode(product->code)) {
                if (photo && photo->isCover) {
                    path = photo->path;
                    break;
                }
            }
        }
    }
    const QString url = thumbnailUrl(VQAPIDispatcher::getRequestStoreImageUrl(), path);
    if (url.isNull())
        return {fallback, fallback};
    return {url, fallback};
}

void VQNProductCellManager::getProductImageUrlWithProduct(const Entry& entry, ImageUrlBlock completeBlock,
                                                          std::shared_ptr<ProductCellLookups> lookups)
{
    if (!lookups)
        lookups = std::make_shared<ProductCellLookups>();
    platform::DispatchQueue::global()->async([entry, lookups, block = std::move(completeBlock)] {
        const auto [url, fallback] = productImageUrl(entry, *lookups);
        if (block)
            block(url, fallback);
    });
}
