#include "catalog/VQProductDao.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/CatalogDatabase.h"
#include "catalog/ProductKeywordIndex.h"
#include "catalog/VQProductOptionDao.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/options/StoreOptionRecord.h"
#include "foundation/json/JsonHelpers.h"
#include "platform/foundation/Folders.h"
#include "sale/VQNProductAssist.h"

#include <QDir>
#include <QFile>
#include <QJsonValue>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace vqproductdao_detail {

using platform::Decimal;

const QString kColumns = QStringLiteral(
    "`uid`, `name`, `code`, `cover`, `description`, `buying_price`, `selling_price`, `member_price`, `enabled`, "
    "`type_uid`, `is_member_discount`, `mark_status`, `cook_house_ip1`, `cook_house_ip2`, `cook_house_ip3`, `stock`, "
    "`actual_stock`, `count_status`, `supplier_uid`, `noStock`, `updatedDatetime`, `createdDatetime`, `pre_barcode`, "
    "`is_case_product`, `is_point`, `pinyin`, `isGift`, `productionDate`, `shelfLife`, `maxStock`, `minStock`, "
    "`sellPrice2`, `attribute5`, `attribute6`, `attribute7`, `attribute8`,`attribute9`,`attribute10`");

bool alter(DBConnection& db, const char* sql)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(VQProductDao::kSyncTableName, QString::fromLatin1(sql), db);
}

QString uidText(std::int64_t uid)
{
    return QString::number(uid);
}

const QVariant kNull = QVariant::fromValue(nullptr);

// A value bound as it comes: NULL when the key is missing.
QVariant asItComes(const QJsonObject& json, const char* key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return kNull;
    if (value.isString())
        return value.toString();
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (value.isDouble()) {
        // Integers stay exact; other numbers keep their shortest text.
        const double number = value.toDouble();
        const qint64 whole = value.toInteger();
        if (static_cast<double>(whole) == number)
            return whole;
        return foundation::stringValue(value);
    }
    return kNull;
}

// A text, or empty text when the key is missing or its text is empty.
QString textOrEmpty(const QJsonObject& json, const char* key)
{
    const QString text = foundation::textValue(json.value(QLatin1String(key)));
    return text.isNull() ? QStringLiteral("") : text;
}

// A number rounded to two places, halves away from zero; NULL when missing.
QVariant twoPlaces(const QJsonObject& json, const char* key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return kNull;
    const Decimal number = foundation::decimalValue(value);
    if (number.isNaN())
        return kNull;
    return number.rounded(2, Decimal::RoundingMode::Plain).stringValue();
}

// The decimal text of a nested object's uid; NULL when the object is missing.
QVariant nestedUid(const QJsonObject& json, const char* key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (!value.isObject())
        return kNull;
    const QString uid = foundation::textValue(value.toObject().value(QStringLiteral("uid")));
    return uid.isNull() ? kNull : QVariant(uid);
}

// The text between two percent signs: the user's text is bound, never
// spliced into the statement.
QString containing(const QString& text)
{
    return QLatin1Char('%') + text + QLatin1Char('%');
}

VQProductDao::List read(const QString& sql, const QVariantList& args = {})
{
    VQProductDao::List rows;
    catalogdb::read([&](DBConnection& db) { rows = fetchEntity<VQProduct>(db, sql, args); });
    return rows;
}

// Display position from `product_option`, looked up by uid; products hidden
// from the web shop are left out.
VQProductDao::List placed(const QString& sql, const QVariantList& args)
{
    VQProductOption::List options;
    VQProductDao::List products;
    catalogdb::read([&](DBConnection& db) {
        options = VQProductOptionDao::findAll(db);
        products = fetchEntity<VQProduct>(db, sql, args);
    });
    const auto byUid = VQProductOptionDao::byProductUid(options);
    VQProductDao::List result;
    result.reserve(products.size());
    for (const auto& product : products) {
        const auto option = byUid.constFind(product->uid);
        if (option == byUid.cend()) {
            product->order = VQProduct::kNoOrder;
            result.append(product);
            continue;
        }
        product->order = (*option)->productOrder;
        if ((*option)->hideFromEShop == 0)
            result.append(product);
    }
    return result;
}

// Past this many matches reading the rows one by one costs more than the scan.
constexpr std::size_t kMostRowsByRowid = 2000;
// Rows fetched per statement, below SQLite's limit of bound arguments.
constexpr std::size_t kRowidsPerStatement = 500;

VQProductDao::List rowsByRowid(const std::vector<std::int64_t>& rowids, DBConnection& db)
{
    VQProductDao::List rows;
    for (std::size_t from = 0; from < rowids.size(); from += kRowidsPerStatement) {
        const std::size_t to = std::min(rowids.size(), from + kRowidsPerStatement);
        QString sql = QStringLiteral("select * from `product` where rowid in (");
        QVariantList args;
        for (std::size_t i = from; i < to; ++i) {
            sql += i == from ? QStringLiteral("?") : QStringLiteral(",?");
            args << static_cast<qlonglong>(rowids[i]);
        }
        sql += QStringLiteral(") order by rowid");
        rows += fetchEntity<VQProduct>(db, sql, args);
    }
    return rows;
}

VQProductDao::List blur(const QString& keyword, bool enabledOnly)
{
    const bool withSku = VQNTradeVersionControl::isRetailVersionDisplayType();
    QString sql = QStringLiteral("select distinct * from `product` where ");
    if (enabledOnly)
        sql += QStringLiteral("`enabled`=1 and ");
    sql += QStringLiteral("(`code` like ? or `name` like ? or `pinyin` like ?");
    const QString pattern = containing(keyword);
    QVariantList args {pattern, pattern, pattern};
    if (withSku) {
        sql += QStringLiteral(" or `cook_house_ip3` like ?");
        args << pattern;
    }
    sql += QLatin1Char(')');
    VQProductDao::List rows;
    catalogdb::read([&](DBConnection& db) {
        // The keyword index finds the matching rows without reading the table;
        // the statement answers what it cannot (and is its reference).
        const auto rowids = productkeywordindex::match(db, keyword, enabledOnly, withSku);
        if (rowids && rowids->size() <= kMostRowsByRowid)
            rows = rowsByRowid(*rowids, db);
        else
            rows = fetchEntity<VQProduct>(db, sql, args);
    });
    return VQNProductAssist::productsWithProducts(rows);
}

std::shared_ptr<VQProduct> first(const QString& sql, const QVariant& arg, DBConnection& db)
{
    const auto rows = fetchEntity<VQProduct>(db, sql, QVariantList {arg});
    return rows.isEmpty() ? nullptr : rows.first();
}

std::shared_ptr<VQProduct> first(const QString& sql, const QVariant& arg)
{
    std::shared_ptr<VQProduct> product;
    catalogdb::read([&](DBConnection& db) { product = first(sql, arg, db); });
    return product;
}

// Six decimal places, "." whatever the locale.
QString sixPlacesText(const Decimal& value)
{
    const Decimal rounded = value.rounded(6, Decimal::RoundingMode::Plain);
    QString text = rounded.stringValue();
    qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) {
        text += QLatin1Char('.');
        point = text.size() - 1;
    }
    while (text.size() - point - 1 < 6)
        text += QLatin1Char('0');
    return text;
}

} // namespace vqproductdao_detail

namespace pdao = vqproductdao_detail;

// Schema.

bool VQProductDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `product` (    `uid` TEXT PRIMARY KEY,    `name` TEXT,    `code` TEXT,    "
        "`cover` TEXT,    `description` TEXT,    `buying_price` TEXT,    `selling_price` TEXT,    `member_price` TEXT,"
        "    `enabled` INTEGER DEFAULT 1,    `type_uid` TEXT DEFAULT NULL,    `is_member_discount` INTEGER DEFAULT 0,"
        "    `mark_status` TEXT DEFAULT NULL,    `cook_house_ip1` TEXT,    `cook_house_ip2` TEXT,    `cook_house_ip3` "
        "TEXT,"
        "    `stock` TEXT,    `actual_stock` TEXT DEFAULT '0',    `count_status` INTEGER DEFAULT 0,    `supplier_uid` "
        "TEXT DEFAULT '0'    )"));
    // Each step fails once its column is there (every later start): expected.
    alterTableWithPinyin(db);
    alterTableWithIsPoint(db);
    alterTableWithIsCaseProduct(db);
    alterTableWithPreBarcode(db);
    alterTableWithIsGift(db);
    alterTableWithProductionDate(db);
    alterTableWithShelfLife(db);
    alterTableWithMaxStock(db);
    alterTableWithMinStock(db);
    alterTableWithNoStock(db);
    alterTableWithUpdatedDatetime(db);
    alterTableWithCreatedDatetime(db);
    alterTableWithAttribute10(db);
    alterTableWithAttribute9(db);
    alterTableWithAttribute8(db);
    alterTableWithAttribute7(db);
    alterTableWithAttribute6(db);
    alterTableWithAttribute5(db);
    alterTableWithSellPrice2(db);
    // The lookups by barcode, category and pre-barcode would otherwise scan
    // the whole table.
    (void)db.executeUpdate(QStringLiteral("create index if not exists `product_code` on `product`(`code`)"));
    (void)db.executeUpdate(QStringLiteral("create index if not exists `product_type_uid` on `product`(`type_uid`)"));
    // The grid's SPU lookup runs once per tile.
    (void)db.executeUpdate(QStringLiteral("create index if not exists `product_attribute5` on `product`(`attribute5`)"));
    productkeywordindex::createWithDB(db);
    return created;
}

bool VQProductDao::alterTableWithPinyin(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `pinyin` text");
}
bool VQProductDao::alterTableWithIsPoint(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `is_point` INTEGER DEFAULT 1");
}
bool VQProductDao::alterTableWithIsCaseProduct(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `is_case_product` INTEGER DEFAULT 0");
}
bool VQProductDao::alterTableWithPreBarcode(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `pre_barcode` text");
}
bool VQProductDao::alterTableWithIsGift(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `isGift` INTEGER DEFAULT 0");
}
bool VQProductDao::alterTableWithProductionDate(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `productionDate` text DEFAULT NULL");
}
bool VQProductDao::alterTableWithShelfLife(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `shelfLife` INTEGER DEFAULT NULL");
}
bool VQProductDao::alterTableWithMaxStock(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `maxStock` text DEFAULT NULL");
}
bool VQProductDao::alterTableWithMinStock(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `minStock` text DEFAULT NULL");
}
bool VQProductDao::alterTableWithNoStock(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `noStock` text DEFAULT NULL");
}
bool VQProductDao::alterTableWithUpdatedDatetime(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `updatedDatetime` text DEFAULT NULL");
}
bool VQProductDao::alterTableWithCreatedDatetime(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `createdDatetime` text DEFAULT NULL");
}
bool VQProductDao::alterTableWithAttribute10(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `attribute10` text DEFAULT NULL");
}
bool VQProductDao::alterTableWithAttribute9(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `attribute9` text DEFAULT NULL");
}
bool VQProductDao::alterTableWithAttribute8(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `attribute8` text DEFAULT NULL");
}
bool VQProductDao::alterTableWithAttribute7(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `attribute7` text DEFAULT NULL");
}
bool VQProductDao::alterTableWithAttribute6(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `attribute6` text DEFAULT NULL");
}
bool VQProductDao::alterTableWithAttribute5(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `attribute5` text DEFAULT NULL");
}
bool VQProductDao::alterTableWithSellPrice2(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `sellPrice2` text DEFAULT NULL");
}
bool VQProductDao::alterTableWithOrder(DBConnection& db)
{
    return pdao::alter(db, "alter table `product` add `order` INTEGER DEFAULT 0");
}

// Writes.

bool VQProductDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QString key = foundation::textValue(json.value(QStringLiteral("uid")));
    // Without its uid a record could never be found again.
    if (key.isEmpty())
        return false;
    const QString preBarcode
        = VQProduct::preBarcodeForBarcode(foundation::textValue(json.value(QStringLiteral("barcode"))));
    const QVariant pre = preBarcode.isNull() ? pdao::kNull : QVariant(preBarcode);
    const QVariant name = pdao::asItComes(json, "name"), pinyin = pdao::asItComes(json, "pinyin"),
                   barcode = pdao::asItComes(json, "barcode"), description = pdao::asItComes(json, "description"),
                   enable = pdao::asItComes(json, "enable"),
                   isCustomerDiscount = pdao::asItComes(json, "isCustomerDiscount"),
                   isPoint = pdao::asItComes(json, "isPoint"), isCaseProduct = pdao::asItComes(json, "isCaseProduct");
    const QVariant buyPrice = pdao::twoPlaces(json, "buyPrice"), sellPrice = pdao::twoPlaces(json, "sellPrice"),
                   sellPrice2 = pdao::twoPlaces(json, "sellPrice2"),
                   customerPrice = pdao::twoPlaces(json, "customerPrice"), stock = pdao::twoPlaces(json, "stock"),
                   shelfLife = pdao::twoPlaces(json, "shelfLife"), minStock = pdao::twoPlaces(json, "minStock"),
                   maxStock = pdao::twoPlaces(json, "maxStock");
    const QVariant category = pdao::nestedUid(json, "sdkCategory"), supplier = pdao::nestedUid(json, "sdkSupplier");
    const QString a1 = pdao::textOrEmpty(json, "attribute1"), a2 = pdao::textOrEmpty(json, "attribute2"),
                  a3 = pdao::textOrEmpty(json, "attribute3"), a4 = pdao::textOrEmpty(json, "attribute4"),
                  productionDate = pdao::textOrEmpty(json, "productionDate"),
                  created = pdao::textOrEmpty(json, "createdDatetime"),
                  updated = pdao::textOrEmpty(json, "updatedDatetime");

    const auto count = db.intForQuery(QStringLiteral("select count(1) from `product` where `uid`=?"), key);
    if (!count)
        return false;
    if (*count <= 0) {
        return db.executeUpdate(
            QStringLiteral(
                "insert into `product`(`uid`,`name`,`pinyin`,`code`,`cover`,`description`,`buying_price`,"
                "`selling_price`,`sellPrice2`,`member_price`,`enabled`,`is_member_discount`,`type_uid`,`mark_status`, "
                "`cook_house_ip1`, `cook_house_ip2`, `cook_house_ip3`, `stock`, `actual_stock`, `count_status`, "
                "`supplier_uid`, `is_point`, `is_case_product`, `pre_barcode`,`shelfLife`,`productionDate`,`minStock`,"
                "`maxStock`,`createdDatetime`) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            QVariantList {key, name, pinyin, barcode, QStringLiteral(""), description, buyPrice, sellPrice, sellPrice2,
                customerPrice, enable, isCustomerDiscount, category, a1, a2, a3, a4, stock, QStringLiteral("0"), 0,
                supplier, isPoint, isCaseProduct, pre, shelfLife, productionDate, minStock, maxStock, created});
    }
    return db.executeUpdate(
        QStringLiteral(
            "update `product` set `name`=?,`pinyin`=?,`code`=?,`description`=?,`buying_price`=?,"
            "`selling_price`=?,`member_price`=?,`enabled`=?,`is_member_discount`=?,`type_uid`=? ,"
            "`mark_status` = ?,`cook_house_ip1` = ?,`cook_house_ip2` = ?,`cook_house_ip3` = ?, `stock` = ?,  "
            "`supplier_uid` = ?, `is_point` = ?, `is_case_product`=?,`sellPrice2`=? ,`pre_barcode`=?,"
            "`shelfLife`=?,`productionDate`=?,`minStock`=?,`maxStock`=?,`updatedDatetime`=? where `uid`=?"),
        QVariantList {name, pinyin, barcode, description, buyPrice, sellPrice, customerPrice, enable,
            isCustomerDiscount, category, a1, a2, a3, a4, stock, supplier, isPoint, isCaseProduct, sellPrice2, pre,
            shelfLife, productionDate, minStock, maxStock, updated, key});
}

bool VQProductDao::updatePreBarcode(const std::shared_ptr<VQProduct>& product, DBConnection& db)
{
    if (!product)
        return false;
    return updatePreBarcodeByUid(product->uid, product->code, db);
}

bool VQProductDao::updatePreBarcodeByUid(std::int64_t uid, const QString& barcode, DBConnection& db)
{
    const QString pre = VQProduct::preBarcodeForBarcode(barcode);
    return db.executeUpdate(QStringLiteral("update `product` set `pre_barcode`=? where `uid`=?"),
        pre.isNull() ? QStringLiteral("") : pre, pdao::uidText(uid));
}

bool VQProductDao::virtualDeleteByUid(std::int64_t uid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update `product` set `enabled`=? where `uid`=?"), -1, pdao::uidText(uid));
}

bool VQProductDao::updateEnabled(bool enabled, std::int64_t productUid, DBConnection& db)
{
    return db.executeUpdate(
        QStringLiteral("update `product` set `enabled` = ? where `uid`=?"), enabled ? 1 : 0, pdao::uidText(productUid));
}

bool VQProductDao::updateSellPrice(const platform::Decimal& price, std::int64_t uid, DBConnection& db)
{
    return db.executeUpdate(
        QStringLiteral("update `product` set `selling_price` = ? where `uid`=?"), price, pdao::uidText(uid));
}

bool VQProductDao::setCover(const QString& fileName, std::int64_t productUid, DBConnection& db)
{
    const auto count
        = db.intForQuery(QStringLiteral("select count(1) from `product` where `uid`=?"), pdao::uidText(productUid));
    if (!count)
        return false;
    if (*count <= 0)
        return db.executeUpdate(QStringLiteral("insert into `product`(`cover`,`uid`,`enabled`) values (?,?,0)"),
            fileName, pdao::uidText(productUid));
    return db.executeUpdate(
        QStringLiteral("update `product` set `cover`=? where `uid`=?"), fileName, pdao::uidText(productUid));
}

QImage VQProductDao::coverImageForProduct(const VQProduct& product)
{
    if (product.cover.isEmpty())
        return QImage();
    const QString path = QDir(platform::Folders::caches()).filePath(QStringLiteral("images/cover/") + product.cover);
    if (!QFile::exists(path))
        return QImage();
    return QImage(path);
}

bool VQProductDao::deleteByUid(std::int64_t uid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product` where `uid` = ?"), pdao::uidText(uid));
}

bool VQProductDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product`"));
}

bool VQProductDao::dropTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("drop table `product`"));
}

// Lists.

VQProductDao::List VQProductDao::findAll()
{
    return pdao::placed(QStringLiteral("select * from `product` where `enabled`=1"), {});
}

VQProductDao::List VQProductDao::findByTypeUid(std::int64_t typeUid)
{
    return VQNProductAssist::productsWithProducts(pdao::placed(QStringLiteral("select ") + pdao::kColumns
            + QStringLiteral(" from `product` where `enabled`=1 and `type_uid`=?"),
        {pdao::uidText(typeUid)}));
}

VQProductDao::List VQProductDao::findNocareHiddenByTypeUid(std::int64_t typeUid)
{
    return VQNProductAssist::productsWithProducts(pdao::read(
        QStringLiteral("select * from `product` where `enabled`=1 and `type_uid`=?"), {pdao::uidText(typeUid)}));
}

VQProductDao::List VQProductDao::findWithAddProductStartDate(const QDateTime& startDate, const QDateTime& endDate)
{
    List kept;
    for (const auto& product : findAll()) {
        const QDateTime& created = product->createdDatetime;
        if (created.isValid() && startDate <= created && created <= endDate)
            kept.append(product);
    }
    return kept;
}

VQProductDao::List VQProductDao::findByBlur(const QString& keyword)
{
    return pdao::blur(keyword, true);
}

VQProductDao::List VQProductDao::findAllNotEnabledByBlur(const QString& keyword)
{
    return pdao::blur(keyword, false);
}

void VQProductDao::findByBlur(const QString& keyword, const std::function<void(const List&)>& completionBlock)
{
    const List found = pdao::blur(keyword, true);
    if (completionBlock)
        completionBlock(found);
}

VQProductDao::List VQProductDao::findByBlurCode(const QString& text)
{
    return VQNProductAssist::productsWithProducts(pdao::read(
        QStringLiteral("select * from `product` where `enabled`=1 and `code` like ?"), {pdao::containing(text)}));
}

VQProductDao::List VQProductDao::findByNameCode(const QString& name, const QString& code)
{
    return VQNProductAssist::productsWithProducts(pdao::read(
        QStringLiteral("select * from `product` where `enabled`=1 and `name`=? and `code`<>?"), {name, code}));
}

VQProductDao::List VQProductDao::findByName(const QString& name)
{
    return pdao::read(QStringLiteral("select * from `product` where `enabled`=1 and `name`=?"), {name});
}

VQProductDao::List VQProductDao::findByFlowNumber(const QString& flowNumber)
{
    return pdao::read(QStringLiteral("select * from `product` where `enabled`=1 and `attribute5`=?"), {flowNumber});
}

VQProductDao::List VQProductDao::findeByColorSizeWithName(const QString&, const QString& flowNumber)
{
    List kept;
    for (const auto& product : findByFlowNumber(flowNumber)) {
        if (product->attribute8 == QStringLiteral("1") && product->attribute5 == flowNumber)
            kept.append(product);
    }
    return kept;
}

std::optional<VQProductDao::List> VQProductDao::findByPreCode(const QString& preCode)
{
    if (preCode.isEmpty())
        return std::nullopt;
    return pdao::read(QStringLiteral("select * from `product` where `enabled`=1 and `code` like ?"),
        {QString(preCode + QLatin1Char('%'))});
}

std::optional<VQProductDao::List> VQProductDao::findBySPU(const QString& spu)
{
    if (spu.isEmpty())
        return std::nullopt;
    return pdao::read(QStringLiteral("select * from `product` where `enabled`=1 and `attribute5`=?"), {spu});
}

std::optional<VQProductDao::List> VQProductDao::findBySKU(const QString& sku, DBConnection& db)
{
    if (sku.isEmpty())
        return std::nullopt;
    return List(fetchEntity<VQProduct>(
        db, QStringLiteral("select * from `product` where `enabled`=1 and `cook_house_ip3`=?"), QVariantList {sku}));
}

std::optional<VQProductDao::List> VQProductDao::findBySKU(const QString& sku)
{
    if (sku.isEmpty())
        return std::nullopt;
    std::optional<List> rows;
    catalogdb::read([&](DBConnection& db) { rows = findBySKU(sku, db); });
    return rows;
}

QList<QVariantMap> VQProductDao::findAllNotCaseEnabled()
{
    QList<QVariantMap> rows;
    catalogdb::read([&](DBConnection& db) {
        rows = fetchEntityForResultDictionary(db, QStringLiteral("select * from `product`"));
    });
    return rows;
}

// Single lookups.

std::shared_ptr<VQProduct> VQProductDao::findByUid(std::int64_t uid, DBConnection& db)
{
    if (uid == 0)
        return nullptr;
    return pdao::first(
        QStringLiteral("select *  from `product` where `enabled`=1 and `uid`=? limit 1"), pdao::uidText(uid), db);
}

std::shared_ptr<VQProduct> VQProductDao::findByUid(std::int64_t uid)
{
    std::shared_ptr<VQProduct> product;
    catalogdb::read([&](DBConnection& db) { product = findByUid(uid, db); });
    return product;
}

std::shared_ptr<VQProduct> VQProductDao::findAllEnableByUid(std::int64_t uid, DBConnection& db)
{
    if (uid == 0)
        return nullptr;
    return pdao::first(QStringLiteral("select *  from `product` where `uid`=? limit 1"), pdao::uidText(uid), db);
}

std::shared_ptr<VQProduct> VQProductDao::findAllEnableByUid(std::int64_t uid)
{
    std::shared_ptr<VQProduct> product;
    catalogdb::read([&](DBConnection& db) { product = findAllEnableByUid(uid, db); });
    return product;
}

std::shared_ptr<VQProduct> VQProductDao::findByCode(const QString& barcode)
{
    if (barcode.isEmpty())
        return nullptr;
    return pdao::first(QStringLiteral("select *  from `product` where `enabled`=1 and `code`=? limit 1"), barcode);
}

std::shared_ptr<VQProduct> VQProductDao::findAllByCode(const QString& barcode)
{
    if (barcode.isEmpty())
        return nullptr;
    return pdao::first(QStringLiteral("select *  from `product` where `code`=? limit 1"), barcode);
}

std::int64_t VQProductDao::findTypeUidByProductUid(const QString& productUid)
{
    if (productUid.isEmpty())
        return 0;
    const auto product = pdao::first(QStringLiteral("select * from `product` where `uid`=? limit 1"), productUid);
    return product ? product->typeUid : 0;
}

std::int32_t VQProductDao::findCount()
{
    std::optional<std::int64_t> count;
    catalogdb::read([&](DBConnection& db) {
        count = db.intForQuery(QStringLiteral("select count(1) from `product` where `enabled`=1"));
    });
    return static_cast<std::int32_t>(count.value_or(0));
}

std::shared_ptr<VQProductOption> VQProductDao::findProductOptionByProductUid(
    std::int64_t uid, const VQProductOption::List& productOptions)
{
    for (const auto& option : productOptions) {
        if (option->productUid == uid)
            return option;
    }
    return nullptr;
}

// Stock writes.

platform::Decimal VQProductDao::sixDecimals(double value)
{
    return platform::Decimal::fromString(storeoptionrecord::realText(value));
}

bool VQProductDao::updateCloudStock(double stock, const platform::Decimal& withProductUid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update `product` set `stock` = ? where `uid`=?"), sixDecimals(stock),
        withProductUid.stringValue());
}

bool VQProductDao::updateCloudStock(double stock, std::int64_t withProductUid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update `product` set `stock` = ? where `uid`=?"), sixDecimals(stock),
        pdao::uidText(withProductUid));
}

std::optional<platform::Decimal> VQProductDao::changeStock(
    std::int64_t productUid, const platform::Decimal& quantity, bool isRefund, DBConnection& db)
{
    auto rs = db.executeQuery(
        QStringLiteral("select `stock` from `product` where `uid`=? limit 1"), pdao::uidText(productUid));
    if (!rs || !rs->next())
        return std::nullopt;
    const platform::Decimal current = decimalForColumnIndex(*rs, 0);
    rs->close();
    const platform::Decimal next = isRefund ? current + quantity : current - quantity;
    const QString text = pdao::sixPlacesText(next);
    if (!db.executeUpdate(
            QStringLiteral("update `product` set `stock` = ? where `uid`=?"), text, pdao::uidText(productUid)))
        return std::nullopt;
    return platform::Decimal::fromString(text);
}

bool VQProductDao::updateActualStock(double actualStock, std::int64_t withProductUid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update `product` set `actual_stock` = ? where `uid`=?"),
        sixDecimals(actualStock), pdao::uidText(withProductUid));
}

bool VQProductDao::updateCountStock(std::int64_t uid, bool countStatus, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update `product` set `count_status` = ? where `uid`=?"),
        countStatus ? 1 : 0, pdao::uidText(uid));
}

bool VQProductDao::clearCountStock(std::int64_t uid, const platform::Decimal& withCloudStock, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update `product` set               `actual_stock` = ? ,               "
                                           "`count_status` = ?                where `uid`=?"),
        withCloudStock, 0, pdao::uidText(uid));
}

namespace vqproductdao_registration {
const localschema::CreationRegistration tables("VQProductDao", &VQProductDao::createTableWithDB);
// The search's count table goes with the products.
bool wipe(DBConnection& db)
{
    const bool products = VQProductDao::deleteAllWithDB(db);
    return productkeywordindex::deleteAllWithDB(db) && products;
}
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQProductDao, {"product", "product_search_stamp"},
                                               &wipe);
} // namespace vqproductdao_registration
