// The product grid over a catalogue of 100,000 products, 10,000 of them in
// one category: a jump to the middle of that category laid out and painted
// (small-photo tiles, a screenful of 50), the wait until every tile's content
// has arrived and the repaint with it; the content of one screenful worked
// out with the shared lookups beside the same work with fresh lookups per
// tile; and the resident memory with the whole catalogue loaded.
#include "catalog/VQProduct.h"
#include "catalog/VQProductLoader.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "platform/uikit/CollectionView.h"
#include "sale/grid/ProductCellLookups.h"
#include "sale/grid/VQNProductCellManager.h"
#include "sale/grid/screens/VQNProductCellForSmallPhoto.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "sync/VQSyncHandler.h"
#include "ui/base/VQNCollectionView.h"
#include "ui/base/VQNCollectionViewFlowLayout.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kProducts = 100000;
// Three variants of an SPU share one tile: 10,420 products give 10,000 tiles.
constexpr int kInCategory = 10420;
constexpr int kTiles = 10000;
constexpr int kRounds = 41;
constexpr double kPaintBudgetMs = 8.0;
constexpr double kMemoryBudgetMb = 300.0;
constexpr std::int64_t kFirstUid = 1700000000000000000LL;

void fill()
{
    const bool committed = VQDatabase::inTransaction([](DBConnection& db, bool&) {
        VQSyncHandler::createTablesWithDB(db);
        bool ok = db.executeUpdate(QStringLiteral("insert into `type`(`uid`,`name`,`order`,`enabled`,`parentUid`) "
                                                  "values('1','大类',0,1,'0'),('2','其他',1,1,'0')"));
        for (int p = 0; p < kProducts && ok; ++p) {
            const bool inCategory = p < kInCategory;
            const QString barcode = QStringLiteral("69%1").arg(10000000000LL + p);
            // Three of every fifty products of the category are the variants of one SPU.
            const QString spu = inCategory && p % 50 < 3 ? QStringLiteral("SPU%1").arg(p / 50) : QString();
            ok = db.executeUpdate(
                QStringLiteral("insert into `product`(`uid`,`name`,`code`,`enabled`,`type_uid`,`selling_price`,"
                               "`stock`,`attribute5`) values(?,?,?,1,?,?,?,?)"),
                QVariantList{QString::number(kFirstUid + p), QStringLiteral("商品名称%1").arg(p), barcode,
                             inCategory ? QStringLiteral("1") : QStringLiteral("2"),
                             QStringLiteral("%1.50").arg(p % 300), QString::number(p % 7), spu});
            if (ok && inCategory)
                ok = db.executeUpdate(QStringLiteral("insert into `photo`(`uid`,`path`,`barcode`,`isCover`) "
                                                     "values(?,?,?,1)"),
                                      QVariantList{QString::number(p + 1), QStringLiteral("img/p/%1.jpg").arg(p),
                                                   barcode});
        }
        if (!ok)
            std::fprintf(stderr, "filling the tables failed\n");
    });
    if (!committed)
        std::fprintf(stderr, "filling the tables was not committed\n");
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double worst(const std::vector<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}

double since(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

QList<ProductTile*> visibleTiles(VQNCollectionView* grid)
{
    QList<ProductTile*> shown;
    for (ProductTile* tile : grid->findChildren<ProductTile*>()) {
        if (tile->isVisible())
            shown << tile;
    }
    return shown;
}

void gridFigures(const VQProductLoader::Elements& entries)
{
    QWidget window;
    window.resize(1240, 860);
    auto* grid = new VQNCollectionView(QRect(0, 0, 1240, 860), &window);
    auto layout = std::make_shared<VQNCollectionViewFlowLayout>();
    layout->setItemSize(QSizeF(240, 80));
    layout->setMinimumLineSpacing(8);
    layout->setMinimumInteritemSpacing(8);
    grid->setFlowLayout(layout);
    grid->setCellClass<VQNProductCellForSmallPhoto>();
    grid->setCellReuseIdentifier(QStringLiteral("VQNProductCellForSmallPhotoID"));
    grid->setModelList(entries);
    grid->setupCollectionView();
    window.show();
    grid->reloadData();
    QApplication::processEvents();

    std::vector<double> frame, layoutOnly, filled, repaint;
    int tiles = 0;
    const qreal rowHeight = 88;
    const qreal middle = (kTiles / 5 / 2) * rowHeight;
    for (int round = 0; round < kRounds; ++round) {
        // Each round jumps to rows no tile showed in the round before.
        const qreal offset = middle + (round % 2 == 0 ? 1 : -1) * (round * 12 % 600) * rowHeight;
        QElapsedTimer timer;
        timer.start();
        grid->collectonView()->setContentOffset(QPointF(0, offset));
        QApplication::sendPostedEvents();
        layoutOnly.push_back(since(timer));
        (void)grid->grab();
        frame.push_back(since(timer));
        const auto shown = visibleTiles(grid);
        tiles = static_cast<int>(shown.size());
        while (std::any_of(shown.begin(), shown.end(), [](ProductTile* t) { return t->hasPendingRefresh(); }))
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        filled.push_back(since(timer));
        QElapsedTimer paint;
        paint.start();
        (void)grid->grab();
        repaint.push_back(since(paint));
    }
    std::printf("grid of %lld tiles (small photo tiles, %d shown), %d jumps around the middle:\n",
                static_cast<long long>(entries.size()), tiles, kRounds);
    std::printf("  jump + layout + paint:            median %6.2f ms, worst %6.2f ms  (budget < %.0f ms)  %s\n",
                median(frame), worst(frame), kPaintBudgetMs, median(frame) < kPaintBudgetMs ? "within budget" : "OVER BUDGET");
    std::printf("    of which the jump and layout (tiles rebound, requests sent): median %6.2f ms\n", median(layoutOnly));
    std::printf("  repaint with the content filled:  median %6.2f ms, worst %6.2f ms  %s\n", median(repaint),
                worst(repaint), median(repaint) < kPaintBudgetMs ? "within budget" : "OVER BUDGET");
    std::printf("  jump until every tile's content arrived: median %6.2f ms, worst %6.2f ms\n", median(filled),
                worst(filled));
}

void contentFigures(const VQProductLoader::Elements& entries, const char* label)
{
    std::vector<double> shared, fresh;
    for (int round = 0; round < kRounds; ++round) {
        const int first = (kTiles / 2 + round * 50) % (kTiles - 50);
        QElapsedTimer timer;
        timer.start();
        ProductCellLookups lookups;
        for (int i = 0; i < 50; ++i) {
            (void)VQNProductCellManager::productInfo(entries.at(first + i), lookups);
            (void)VQNProductCellManager::productImageUrl(entries.at(first + i), lookups);
        }
        shared.push_back(since(timer));
        timer.restart();
        for (int i = 0; i < 50; ++i) {
            ProductCellLookups own;
            (void)VQNProductCellManager::productInfo(entries.at(first + i), own);
            (void)VQNProductCellManager::productImageUrl(entries.at(first + i), own);
        }
        fresh.push_back(since(timer));
    }
    std::printf("content and picture address of 50 tiles (sale mode, stock limiting on), one thread, %s:\n", label);
    std::printf("  shared lookups:          median %6.2f ms, worst %6.2f ms\n", median(shared), worst(shared));
    std::printf("  fresh lookups per tile:  median %6.2f ms, worst %6.2f ms\n", median(fresh), worst(fresh));
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ledrix-bench-XXXXXX"));
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No picture host: the tiles show their default pictures.
    qputenv("LEDRIX_IMAGE_URL", "http://img.example.com/storeimage");
    QApplication app(argc, argv);

    fill();
    auto option = std::make_shared<VQUserOption>();
    option->stockBelowZero = 1;
    VQAppContext::setUserOption(option);
    VQModeStatusHelper::setModeStatus(1);

    const double before = residentMegabytes();
    VQProductLoader::loadProductLoader();
    const VQProductLoader::Elements entries = VQProductLoader::productsByTypeUid(1);
    const double loaded = residentMegabytes();
    std::printf("\nresident memory with %d products loaded (category of %lld): %.1f MB (%.1f MB before loading)  "
                "(budget < %.0f MB)  %s\n\n",
                kProducts, static_cast<long long>(entries.size()), loaded, before, kMemoryBudgetMb,
                loaded < kMemoryBudgetMb ? "within budget" : "OVER BUDGET");
    if (entries.size() < kTiles) {
        std::fprintf(stderr, "the category shows only %lld tiles\n", static_cast<long long>(entries.size()));
        return 1;
    }

    contentFigures(entries, "the catalogue's own indexes");
    gridFigures(entries);
    std::printf("resident memory after the grid ran: %.1f MB\n\n", residentMegabytes());
    std::fflush(stdout);

    VQProductLoader::clear();
    VQAppContext::setUserOption(nullptr);
    VQDatabase::resetForTesting();
    return 0;
}
