// Matching the rule times of 500 promotion rules against one moment, as the
// promotion processors do for every cart recalculation. The rules are fixed
// (made from a seeded generator), so runs are comparable.
#include "foundation/time/VQParseCronExpression.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace cron_bench {

struct Rule {
    QString cronExpression;
    QString excludeDateTime;
};

class Generator {
public:
    explicit Generator(std::uint32_t seed) : m_state(seed) {}
    std::uint32_t next(std::uint32_t bound)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) % bound;
    }

private:
    std::uint32_t m_state;
};

QString list(Generator& g, int count, int from, int to)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QString::number(from + int(g.next(std::uint32_t(to - from + 1))));
    return items.join(u',');
}

std::vector<Rule> makeRules()
{
    Generator g(20240105);
    std::vector<Rule> rules;
    rules.reserve(500);
    for (int i = 0; i < 500; ++i) {
        Rule rule;
        switch (g.next(6)) {
        case 0:
            rule.cronExpression = QStringLiteral("* * * * * ?");
            break;
        case 1: // hours of the day
            rule.cronExpression = QStringLiteral("* * %1 * * ?").arg(list(g, 1 + int(g.next(6)), 0, 23));
            break;
        case 2: // half-hour slots
            rule.cronExpression = QStringLiteral("* * %1 * * ? *").arg(list(g, 1 + int(g.next(12)), 0, 47));
            break;
        case 3: // weekdays
            rule.cronExpression = QStringLiteral("* * * * * %1").arg(list(g, 1 + int(g.next(4)), 1, 7));
            break;
        case 4: // days of the month and months
            rule.cronExpression = QStringLiteral("* * * %1 %2 ?").arg(list(g, 3, 1, 31), list(g, 4, 1, 12));
            break;
        default: // no times
            break;
        }
        if (g.next(3) == 0) {
            QStringList days;
            for (int d = 0; d < 5; ++d)
                days << QDate(2024, 1, 1).addDays(g.next(60)).toString(QStringLiteral("yyyy-MM-dd"));
            rule.excludeDateTime = days.join(QStringLiteral(", "));
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

} // namespace cron_bench

static void BM_CronRules500(benchmark::State& state)
{
    const std::vector<cron_bench::Rule> rules = cron_bench::makeRules();
    const QDateTime moment(QDate(2024, 1, 5), QTime(12, 34, 56));
    int usable = 0;
    for (auto _ : state) {
        usable = 0;
        for (const cron_bench::Rule& rule : rules)
            usable += VQParseCronExpression::canUseRuleAtTheTime(moment, rule.cronExpression, rule.excludeDateTime);
        benchmark::DoNotOptimize(usable);
    }
    state.counters["usable"] = usable;
    state.counters["rules/s"] = benchmark::Counter(double(rules.size()) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CronRules500)->Unit(benchmark::kMicrosecond);

// The same rules parsed anew for every check (no per-thread cache of parsed
// expressions): the cost of a first pass over rules not seen before.
static void BM_CronRules500Unparsed(benchmark::State& state)
{
    const std::vector<cron_bench::Rule> rules = cron_bench::makeRules();
    const QDateTime moment(QDate(2024, 1, 5), QTime(12, 34, 56));
    int usable = 0;
    for (auto _ : state) {
        usable = 0;
        for (const cron_bench::Rule& rule : rules) {
            if (VQParseCronExpression::isDateInExcludeDateTime(moment, rule.excludeDateTime))
                continue;
            const QString trimmed = rule.cronExpression.trimmed();
            usable += trimmed.isEmpty()
                || VQParseCronExpression::isDateConformToExpressionWithCronExpressionObject(
                       VQParseCronExpression::parseToCronExpression(trimmed), moment);
        }
        benchmark::DoNotOptimize(usable);
    }
    state.counters["usable"] = usable;
    state.counters["rules/s"] = benchmark::Counter(double(rules.size()) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CronRules500Unparsed)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
