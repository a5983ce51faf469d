#include "catalog/ProductKeywordIndex.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"

#include <QString>

#include <array>
#include <mutex>
#include <string>
#include <string_view>

namespace productkeywordindex {
namespace {

constexpr int kFields = 4; // code, name, pinyin, SKU
constexpr std::uint32_t kNull = 0xffffffffu;

struct Row {
    std::int64_t rowid = 0;
    bool enabled = false;
    std::uint32_t start = 0;
    std::array<std::uint32_t, kFields> length {}; // kNull for a NULL column
};

struct Index {
    std::mutex mutex;
    bool built = false;
    std::int64_t stamp = 0;
    QString path;
    std::u16string text; // every field, folded, one after another
    std::vector<Row> rows;
};

Index& index()
{
    static Index instance;
    return instance;
}

// LIKE ignores the case of ASCII letters only.
void appendFolded(std::u16string& out, const QString& text)
{
    out.reserve(out.size() + static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            u = static_cast<char16_t>(u + (u'a' - u'A'));
        out.push_back(u);
    }
}

const QString kSeed = QStringLiteral("insert into `product_search_stamp`(`n`) select abs(random() % 1000000000000) "
                                     "where not exists (select 1 from `product_search_stamp`)");

std::optional<std::int64_t> currentStamp(DBConnection& db)
{
    DBConnection::ExpectedFailures quiet(db); // an older database has no count table yet
    const auto rows = db.intForQuery(QStringLiteral("select count(*) from `product_search_stamp`"));
    if (!rows)
        return std::nullopt;
    // A wipe empties the count: it starts again at a random value.
    if (*rows == 0 && !db.executeUpdate(kSeed))
        return std::nullopt;
    return db.intForQuery(QStringLiteral("select `n` from `product_search_stamp` limit 1"));
}

bool rebuild(Index& idx, DBConnection& db)
{
    idx.text.clear();
    idx.rows.clear();
    auto rs = db.executeQuery(QStringLiteral(
        "select rowid, `code`, `name`, `pinyin`, `cook_house_ip3`, `enabled` from `product` order by rowid"));
    if (!rs)
        return false;
    while (rs->next()) {
        Row row;
        row.rowid = rs->longLongIntForColumnIndex(0);
        row.enabled = !rs->columnIndexIsNull(5) && rs->intForColumnIndex(5) == 1;
        row.start = static_cast<std::uint32_t>(idx.text.size());
        for (int f = 0; f < kFields; ++f) {
            if (rs->columnIndexIsNull(f + 1)) {
                row.length[f] = kNull;
                continue;
            }
            const std::size_t before = idx.text.size();
            appendFolded(idx.text, rs->stringForColumnIndex(f + 1));
            row.length[f] = static_cast<std::uint32_t>(idx.text.size() - before);
        }
        idx.rows.push_back(row);
    }
    idx.text.shrink_to_fit();
    idx.rows.shrink_to_fit();
    return true;
}

} // namespace

void createWithDB(DBConnection& db)
{
    (void)db.executeUpdate(QStringLiteral("create table if not exists `product_search_stamp`(`n` INTEGER)"));
    // A random start tells two databases apart, so memory of one is never taken for the other.
    (void)db.executeUpdate(
        QStringLiteral("insert into `product_search_stamp`(`n`) select abs(random() % 1000000000000) "
                       "where not exists (select 1 from `product_search_stamp`)"));
    const char* events[] = {"insert", "delete", "update of `code`,`name`,`pinyin`,`cook_house_ip3`,`enabled`"};
    const char* names[] = {"product_search_insert", "product_search_delete", "product_search_update"};
    for (int i = 0; i < 3; ++i) {
        (void)db.executeUpdate(QStringLiteral("create trigger if not exists `%1` after %2 on `product` begin update "
                                              "`product_search_stamp` set `n`=`n`+1; end")
                                   .arg(QLatin1String(names[i]), QLatin1String(events[i])));
    }
}

void suspendCountingWithDB(DBConnection& db)
{
    for (const char* name : {"product_search_insert", "product_search_delete", "product_search_update"})
        (void)db.executeUpdate(QStringLiteral("drop trigger if exists `%1`").arg(QLatin1String(name)));
}

void resumeCountingWithDB(DBConnection& db)
{
    createWithDB(db);
    (void)db.executeUpdate(QStringLiteral("update `product_search_stamp` set `n`=`n`+1"));
}

std::optional<std::vector<std::int64_t>> match(DBConnection& db, const QString& keyword, bool enabledOnly, bool withSku)
{
    if (keyword.contains(QLatin1Char('%')) || keyword.contains(QLatin1Char('_')))
        return std::nullopt;
    const auto stamp = currentStamp(db);
    if (!stamp)
        return std::nullopt;
    Index& idx = index();
    std::lock_guard lock(idx.mutex);
    if (!idx.built || idx.stamp != *stamp || idx.path != db.databasePath()) {
        idx.built = rebuild(idx, db);
        if (!idx.built)
            return std::nullopt;
        idx.stamp = *stamp;
        idx.path = db.databasePath();
    }
    std::u16string folded;
    appendFolded(folded, keyword);
    const std::u16string_view needle(folded);
    const std::u16string_view all(idx.text);
    const int fields = withSku ? kFields : kFields - 1;
    std::vector<std::int64_t> found;
    for (const Row& row : idx.rows) {
        if (enabledOnly && !row.enabled)
            continue;
        std::uint32_t at = row.start;
        for (int f = 0; f < kFields; ++f) {
            const std::uint32_t length = row.length[f];
            if (length == kNull)
                continue;
            if (f < fields && all.substr(at, length).find(needle) != std::u16string_view::npos) {
                found.push_back(row.rowid);
                break;
            }
            at += length;
        }
    }
    return found;
}

bool deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product_search_stamp`"));
}

void reset()
{
    Index& idx = index();
    std::lock_guard lock(idx.mutex);
    idx.built = false;
    idx.text.clear();
    idx.text.shrink_to_fit();
    idx.rows.clear();
    idx.rows.shrink_to_fit();
}

} // namespace productkeywordindex
