// Scrolling a grid of 10,000 product-like tiles, headless: the time to lay out
// and paint one screenful after a jump to the middle (the budget is half a
// frame, 8 ms), and the cost of one frame of a steady scroll.
#include "platform/uikit/CollectionView.h"
#include "ui/base/VQNCollectionView.h"
#include "ui/base/VQNCollectionViewCell.h"
#include "core/models/VQNCollectionViewCellModel.h"
#include "ui/base/VQNCollectionViewFlowLayout.h"

#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>

namespace {

class ProductModel : public VQNCollectionViewCellModel {
public:
    ProductModel(int number)
        : name(QStringLiteral("商品 %1 号").arg(number))
        , price(QStringLiteral("¥%1.50").arg(number % 97 + 1))
    {
    }
    QString name;
    QString price;
};

class ProductTile : public VQNCollectionViewCell {
public:
    ProductTile()
        : name_(new QLabel(this))
        , price_(new QLabel(this))
    {
        setAutoFillBackground(true);
        name_->setWordWrap(true);
        name_->setAlignment(Qt::AlignCenter);
        price_->setAlignment(Qt::AlignCenter);
    }
    void refreshUI(const std::shared_ptr<VQObject>& model, qint64 index) override
    {
        VQNCollectionViewCell::refreshUI(model, index);
        auto product = std::static_pointer_cast<ProductModel>(model);
        name_->setText(product->name);
        price_->setText(product->price);
    }
    void layoutSubviews() override
    {
        VQNCollectionViewCell::layoutSubviews();
        name_->setGeometry(6, 6, width() - 12, height() - 36);
        price_->setGeometry(6, height() - 28, width() - 12, 22);
    }

private:
    QLabel* name_;
    QLabel* price_;
};

struct Screen {
    QWidget window;
    VQNCollectionView* grid = nullptr;
    QImage frame{1024, 768, QImage::Format_ARGB32_Premultiplied};

    Screen()
    {
        window.resize(1024, 768);
        grid = new VQNCollectionView(QRect(0, 0, 1024, 768), &window);
        grid->setCellClass(platform::ui::ViewClass<platform::ui::CollectionViewCell>{
            QStringLiteral("ProductTile"), [] { return platform::ui::instantiateFromNib<ProductTile>(); }});
        grid->setCellReuseIdentifier(QStringLiteral("ProductTileID"));
        auto layout = std::make_shared<VQNCollectionViewFlowLayout>();
        layout->setItemSize(QSizeF(120, 90));
        layout->setMinimumLineSpacing(8);
        layout->setMinimumInteritemSpacing(8);
        grid->setFlowLayout(layout);
        grid->setItemEdgeInsets({8, 8, 8, 8});
        QList<std::shared_ptr<VQObject>> models;
        models.reserve(10000);
        for (int i = 0; i < 10000; ++i)
            models.append(std::make_shared<ProductModel>(i));
        grid->setModelList(models);
        grid->setupCollectionView();
        window.show();
        QCoreApplication::processEvents();
        paint();
    }

    platform::ui::CollectionView* view() const { return grid->collectonView(); }

    void paint()
    {
        QPainter painter(&frame);
        window.render(&painter);
    }
};

// Built on first use and destroyed by main() before the application object:
// widgets must not outlive it.
std::unique_ptr<Screen> theScreen;

Screen& screen()
{
    if (!theScreen)
        theScreen = std::make_unique<Screen>();
    return *theScreen;
}

// Alternates between two offsets far apart in the middle of the list, so
// every iteration hands every tile a new model.
void BM_JumpToMiddleLayoutAndPaint(benchmark::State& state)
{
    Screen& s = screen();
    const qreal middle = s.view()->contentSize().height() / 2;
    const qreal offsets[] = {middle, middle + 20 * 98};
    int i = 0;
    for (auto _ : state) {
        s.view()->setContentOffset(QPointF(0, offsets[i++ % 2]));
        s.paint();
        benchmark::DoNotOptimize(s.frame.constBits());
    }
    state.counters["tiles"] = s.view()->visibleCells().size();
    state.counters["built"] = s.view()->instantiatedViewCount();
}
BENCHMARK(BM_JumpToMiddleLayoutAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_JumpToMiddleLayoutOnly(benchmark::State& state)
{
    Screen& s = screen();
    const qreal middle = s.view()->contentSize().height() / 2;
    const qreal offsets[] = {middle, middle + 20 * 98};
    int i = 0;
    for (auto _ : state)
        s.view()->setContentOffset(QPointF(0, offsets[i++ % 2]));
}
BENCHMARK(BM_JumpToMiddleLayoutOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// One frame of a steady scroll of 12 points, with its paint.
void BM_ScrollFrameLayoutAndPaint(benchmark::State& state)
{
    Screen& s = screen();
    platform::ui::CollectionView* view = s.view();
    view->setContentOffset(QPointF(0, 0));
    for (auto _ : state) {
        QPointF next = view->contentOffset() + QPointF(0, 12);
        if (next.y() >= view->maximumContentOffset().y())
            next.setY(0);
        view->setContentOffset(next);
        s.paint();
    }
}
BENCHMARK(BM_ScrollFrameLayoutAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theScreen.reset();
    return 0;
}
