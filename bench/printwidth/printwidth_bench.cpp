// Wrapping the lines of a long receipt, as the print queue does for every
// receipt with a left margin: 60 lines of names, remarks and addresses.
#include "foundation/text/StringPrintWidth.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

namespace printwidth_bench_detail {

QStringList receiptLines()
{
    const QStringList samples = {
        QStringLiteral("招牌手工牛肉面（大份）加辣加香菜不要葱"),
        QStringLiteral("Americano 冰美式 Large x2 少冰"),
        QStringLiteral("备注：请在下午三点前送达，到了打电话，谢谢！"),
        QStringLiteral("地址：上海市浦东新区世纪大道100号环球金融中心 45F"),
        QStringLiteral("Organic green tea latte with oat milk, no sugar"),
        QStringLiteral("会员折扣 -12.50  满100减20  积分抵扣 -3.00"),
    };
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << samples[i % samples.size()] + QString::number(i);
    return lines;
}

} // namespace printwidth_bench_detail

static void BM_WrapReceipt(benchmark::State& state)
{
    const QStringList lines = printwidth_bench_detail::receiptLines();
    // Units of two columns: 22 for 80 mm paper (48 columns less a 4-column
    // margin), 14 for 58 mm (32 less 4).
    const qint64 width = state.range(0);
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QString& line : lines)
            total += tranWrapString(line, width, true).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_WrapReceipt)->Arg(22)->Arg(14);

static void BM_LabelCut(benchmark::State& state)
{
    const QStringList lines = printwidth_bench_detail::receiptLines();
    for (auto _ : state) {
        double total = 0;
        for (const QString& line : lines)
            total += MS_length(line) + MSSubstringToIndex(line, 10).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_LabelCut);

BENCHMARK_MAIN();
