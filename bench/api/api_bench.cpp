// The cloud request pipeline against the local stand-in cloud: the cost of one
// request through the pipeline (gate, URL, body, signature, error policy,
// thread hops) next to a bare HTTP POST, and the decoding of a 5,000-row sync
// page answer into row records, with its peak memory.
#include "api/VQAPIDispatcher.h"
#include "api/VQAPIOperation.h"
#include "api/VQAPISettings.h"
#include "api/VQHTTPSession.h"
#include "api/VQTokenAccesser.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "foundation/json/JsonHelpers.h"
#include "support/cloud/StandinCloud.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace apibench_detail {

constexpr int kRows = 5000;

testsupport::StandinCloud* cloud = nullptr;
QByteArray syncPage;

// One product row as the sync download sends it: values in field order.
QJsonArray productValues(int i)
{
    return QJsonArray{qint64(1700000000000000000LL) + i,
                      QStringLiteral("商品名称%1号 特价装").arg(i),
                      QStringLiteral("69%1").arg(i, 11, 10, QLatin1Char('0')),
                      12.5 + i % 100,
                      11.8 + i % 90,
                      i % 37,
                      QStringLiteral("瓶"),
                      qint64(1600000000000000000LL) + i % 50,
                      i % 2 == 0,
                      QJsonValue::Null,
                      QStringLiteral("2024-03-05 08:09:10"),
                      QStringLiteral("SPL%1").arg(i),
                      0.13,
                      i,
                      QStringLiteral("sku-%1").arg(i)};
}

QByteArray makeSyncPage()
{
    const char* names[] = {"uid",   "name",  "barcode", "sellPrice", "memberPrice", "stock", "unit", "categoryUid",
                           "enable", "remark", "updatedDatetime", "pinyin", "taxRate", "sort", "sku"};
    QJsonArray fields;
    for (const char* name : names)
        fields.append(QJsonObject{{QStringLiteral("name"), QLatin1String(name)}});
    QJsonArray rows;
    for (int i = 0; i < kRows; ++i)
        rows.append(QJsonObject{{QStringLiteral("values"), productValues(i)}});
    const QJsonObject result{{QStringLiteral("fields"), fields}, {QStringLiteral("rowResults"), rows}};
    const QJsonObject data{{QStringLiteral("syncDefinitionItemExecuteResults"),
                            QJsonArray{QJsonObject{{QStringLiteral("itemId"), 1}, {QStringLiteral("result"), result}}}}};
    return QJsonDocument(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                     {QStringLiteral("errorCode"), 0},
                                     {QStringLiteral("data"), data}})
        .toJson(QJsonDocument::Compact);
}

// A decoded row: its column names (shared) and its values as statement
// arguments, numbers as exact text.
struct RowRecord {
    std::shared_ptr<const QStringList> columns;
    QStringList values;
};

std::vector<RowRecord> decodeRows(const QJsonValue& answer)
{
    std::vector<RowRecord> records;
    const QJsonArray results = answer.toObject()
                                   .value(QStringLiteral("data")).toObject()
                                   .value(QStringLiteral("syncDefinitionItemExecuteResults")).toArray();
    for (const QJsonValue& resultValue : results) {
        const QJsonObject result = resultValue.toObject().value(QStringLiteral("result")).toObject();
        auto columns = std::make_shared<QStringList>();
        for (const QJsonValue& field : result.value(QStringLiteral("fields")).toArray())
            columns->append(field.toObject().value(QStringLiteral("name")).toString());
        const QJsonArray rows = result.value(QStringLiteral("rowResults")).toArray();
        records.reserve(records.size() + rows.size());
        for (const QJsonValue& row : rows) {
            RowRecord record;
            record.columns = columns;
            const QJsonArray values = row.toObject().value(QStringLiteral("values")).toArray();
            record.values.reserve(values.size());
            for (const QJsonValue& value : values) {
                if (value.isString())
                    record.values.append(value.toString());
                else if (value.isNull() || value.isUndefined())
                    record.values.append(QString());
                else
                    record.values.append(foundation::stringValue(value));
            }
            records.push_back(std::move(record));
        }
    }
    return records;
}

long statusKiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Peak resident memory added by decoding one page (parse and records).
double decodePeakMiB()
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5"); // resets the high-water mark to the current size
    reset.close();
    const long before = statusKiB("VmRSS:");
    {
        const QJsonDocument document = QJsonDocument::fromJson(syncPage);
        const std::vector<RowRecord> records = decodeRows(document.object());
        benchmark::DoNotOptimize(records.data());
    }
    return double(statusKiB("VmHWM:") - before) / 1024.0;
}

void waitFor(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

} // namespace apibench_detail

using namespace apibench_detail;

static void BM_PipelineRequest(benchmark::State& state)
{
    const QVariantMap body{{QStringLiteral("account"), QStringLiteral("demo")},
                           {QStringLiteral("password"), QStringLiteral("123456")},
                           {QStringLiteral("tickets"), QVariantList{QVariantMap{{QStringLiteral("uid"), 1}}}}};
    for (auto _ : state) {
        bool done = false;
        bool ok = false;
        VQAPIOperation::sharedInstance().requestWithAPIContext(
            2, QStringLiteral("pos/v1/ticket/add"), body, [](const QJsonValue& a) { return std::any(a); },
            [&](const std::any&) { ok = done = true; }, [&](const VQError&) { done = true; });
        waitFor([&] { return done; });
        if (!ok)
            state.SkipWithError("request failed");
    }
}
BENCHMARK(BM_PipelineRequest)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

static void BM_BareHttpPost(benchmark::State& state)
{
    const QUrl url(cloud->baseUrl() + QStringLiteral("ledrix-api2/pos/v1/ticket/add/"));
    const VQHTTPSession::Headers headers{{"Content-Type", "application/json;charset=utf-8"}};
    for (auto _ : state) {
        std::atomic<bool> done{false};
        VQHTTPSession::shared().post(url, headers, "{}", 30, [&](const VQHTTPResult&) { done = true; });
        waitFor([&] { return done.load(); });
    }
}
BENCHMARK(BM_BareHttpPost)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

static void BM_DecodeSyncPage(benchmark::State& state)
{
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(syncPage);
        const std::vector<RowRecord> records = decodeRows(document.object());
        if (records.size() != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["page_KiB"] = double(syncPage.size()) / 1024.0;
}
BENCHMARK(BM_DecodeSyncPage)->Unit(benchmark::kMillisecond);

static void BM_SyncPageThroughPipeline(benchmark::State& state)
{
    for (auto _ : state) {
        bool done = false;
        std::size_t rows = 0;
        VQAPIOperation::sharedInstance().requestWithAPIContext(
            2, QStringLiteral("pos/v1/sync/sync"), QVariantMap{{QStringLiteral("account"), QStringLiteral("demo")}},
            [](const QJsonValue& answer) { return std::any(std::make_shared<std::vector<RowRecord>>(decodeRows(answer))); },
            [&](const std::any& object) {
                rows = std::any_cast<std::shared_ptr<std::vector<RowRecord>>>(object)->size();
                done = true;
            },
            [&](const VQError&) { done = true; });
        waitFor([&] { return done; });
        if (rows != kRows)
            state.SkipWithError("sync page failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SyncPageThroughPipeline)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("LedRix"));
    QCoreApplication::setApplicationName(QStringLiteral("LedRix"));
    benchmark::Initialize(&argc, argv);

    VQDBManager::initDB();
    VQDatabase::inDatabase([](DBConnection& db) {
        if (!VQOptionDao::createTableWithDB(db))
            std::fprintf(stderr, "option table not made\n");
    });
    testsupport::StandinCloud standin;
    cloud = &standin;
    syncPage = makeSyncPage();
    const QByteArray page = syncPage;
    standin.route(QStringLiteral("pos/v1/sync/sync"), [page](const testsupport::StandinCloud::Request&) {
        testsupport::StandinCloud::Answer answer;
        answer.body = page;
        return answer;
    });
    for (const char* name : {"LEDRIX_DISPATCH_URL", "LEDRIX_SERVICE_URL", "LEDRIX_STORE_API_URL"})
        VQAPISettings::setOverride(QString::fromLatin1(name), standin.baseUrl());
    standin.setTokens(QStringLiteral("bench-access"), QStringLiteral("bench-refresh"));
    VQTokenAccesser::setAccessToken(QStringLiteral("bench-access"));
    VQTokenAccesser::setRefreshToken(QStringLiteral("bench-refresh"));
    bool loaded = false;
    VQAPIDispatcher::dispatcher().requestByAccount(QStringLiteral("demo"), [&] { loaded = true; },
                                                   [&](const VQError&) { loaded = true; });
    waitFor([&] { return loaded; });

    std::printf("sync page: %d rows, %.0f KiB; decoding one page adds %.1f MiB peak resident memory\n", kRows,
                double(syncPage.size()) / 1024.0, decodePeakMiB());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    cloud = nullptr;
    return 0;
}
