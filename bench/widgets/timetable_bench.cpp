// The reservation timetable, headless: a grid of 50 rows (the header row and
// 49 time rows) by 48 columns (the time column and 47 guiders) in the
// scrolling form view with the time column and the header row frozen, a
// reservation of an hour in every third half hour of every guider. Measured:
// show() (the layout of the grid and its frozen copies, every cell's strip,
// label and block built), a jump to the middle with its paint, and one frame
// of a scroll there with its paint (the budget is half a frame, 8 ms).
#include "reservations/VQNReservationDeposit.h"
#include "reservations/VQNReservationDepositTime.h"
#include "reservations/VQNReservationDepositTimeGroupList.h"
#include "reservations/screens/FLGridItem.h"
#include "reservations/screens/FLGridView.h"
#include "staff/VQGuider.h"
#include "ui/grid/FLFormView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>

namespace {

constexpr int Rows = 50;
constexpr int Columns = 48;

QString mark(int halfHours)
{
    // From 08:00 on, half an hour a row.
    const int minutes = 8 * 60 + 30 * halfHours;
    return QStringLiteral("2024-05-03 %1:%2:00")
        .arg((minutes / 60) % 24, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

struct Timetable {
    QWidget window;
    FLFormView* view = nullptr;
    QImage frame{1024, 768, QImage::Format_ARGB32_Premultiplied};

    Timetable()
    {
        window.resize(1024, 768);
        view = new FLFormView(QRect(0, 0, 1024, 768), &window);
        view->placeViewSize = QSizeF(1024, 768);
        view->leftAnchorColumn = 1;
        view->topAnchorRow = 1;
        fill();
        window.show();
        view->show();
        QCoreApplication::processEvents();
        paint();
    }

    void fill()
    {
        FLGridView* grid = view->contentView();
        grid->setNumberOfRow(Rows);
        grid->setNumberOfcolumn(Columns);
        grid->firstColumnWidth = 90;
        grid->otherColumnWidth = 120;
        grid->setMinHeight(95);
        grid->setItem(std::make_shared<FLGridItem>(QString()), {0, 0});
        for (int c = 1; c < Columns; ++c) {
            auto guider = std::make_shared<VQGuider>();
            guider->uid = c;
            guider->jobNumber = QString::number(1000 + c);
            guider->name = QStringLiteral("技师%1").arg(c);
            grid->setItem(FLGridItem::withObj(guider), {0, std::uint64_t(c)});
        }
        std::shared_ptr<VQNReservationDeposit> running[Columns];
        for (int r = 1; r < Rows; ++r) {
            auto time = std::make_shared<VQNReservationDepositTime>();
            time->beginTime = mark(r - 1);
            time->endTime = mark(r);
            grid->setItem(FLGridItem::withObj(time), {std::uint64_t(r), 0});
            for (int c = 1; c < Columns; ++c) {
                auto cell = std::make_shared<VQNReservationDepositTimeGroupList>();
                cell->beginTime = time->beginTime;
                cell->endTime = time->endTime;
                if ((r + c) % 3 == 0) {
                    running[c] = std::make_shared<VQNReservationDeposit>();
                    running[c]->customerName = QStringLiteral("顾客%1-%2").arg(r).arg(c);
                    running[c]->beginDateTime = time->beginTime;
                    running[c]->endDateTime = mark(r + 1);
                    running[c]->status = (r + c) % 4 == 0 ? 1 : 0;
                    cell->timeGourp << running[c];
                } else if ((r + c) % 3 == 1 && running[c]) {
                    cell->timeGourp << running[c]; // its second half hour
                }
                grid->setItem(FLGridItem::withObj(cell), {std::uint64_t(r), std::uint64_t(c)});
            }
        }
    }

    void paint()
    {
        QPainter painter(&frame);
        window.render(&painter);
    }

    QPointF middle() const
    {
        return QPointF((view->contentSize().width() - 1024) / 2, (view->contentSize().height() - 768) / 2);
    }
};

// Built on first use and destroyed by main() before the application object.
std::unique_ptr<Timetable> theTimetable;

Timetable& timetable()
{
    if (!theTimetable)
        theTimetable = std::make_unique<Timetable>();
    return *theTimetable;
}

void BM_TimetableShow(benchmark::State& state)
{
    Timetable& t = timetable();
    for (auto _ : state) {
        t.view->show();
        // The views of the last layout are deleted from the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["widgets"] = double(t.window.findChildren<QWidget*>().size());
}
BENCHMARK(BM_TimetableShow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Alternates between two places in the middle, a screen apart.
void BM_TimetableJumpToMiddleAndPaint(benchmark::State& state)
{
    Timetable& t = timetable();
    const QPointF middle = t.middle();
    const QPointF places[] = {middle, middle + QPointF(960, 760)};
    int i = 0;
    for (auto _ : state) {
        t.view->setContentOffset(places[i++ % 2]);
        t.paint();
        benchmark::DoNotOptimize(t.frame.constBits());
    }
}
BENCHMARK(BM_TimetableJumpToMiddleAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// After a jump to the middle, one frame of a steady scroll of 12 points down
// (back to the middle after 40 frames), with its paint.
void BM_TimetableScrollFrameAfterJump(benchmark::State& state)
{
    Timetable& t = timetable();
    const QPointF middle = t.middle();
    t.view->setContentOffset(middle);
    t.paint();
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 40;
        t.view->setContentOffset(middle + QPointF(0, 12 * step));
        t.paint();
        benchmark::DoNotOptimize(t.frame.constBits());
    }
}
BENCHMARK(BM_TimetableScrollFrameAfterJump)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theTimetable.reset();
    return 0;
}
