// Rule times of promotion rules: the expression grammar as the cloud sends it,
// field-by-field matching and the excluded days. Times are local (Asia/Shanghai).
#include "foundation/time/VQCronExpression.h"
#include "foundation/time/VQParseCronExpression.h"

#include <gtest/gtest.h>

#include <QTimeZone>
#include <limits>
#include <vector>

namespace cron_test {

struct Moment {
    const char* at; // "yyyy-MM-dd HH:mm:ss", local time
    bool usable;
};

struct RuleCase {
    const char* name;
    const char* expression; // nullptr: absent
    const char* exclude;    // nullptr: absent
    std::vector<Moment> moments;
};

QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString optionalText(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class CronRule : public ::testing::TestWithParam<RuleCase> {};


TEST_P(CronRule, UsableExactlyAtTheListedMoments)
{
    const RuleCase& c = GetParam();
    for (const Moment& m : c.moments) {
        SCOPED_TRACE(m.at);
        const QDateTime moment = at(m.at);
        ASSERT_TRUE(moment.isValid());
        EXPECT_EQ(VQParseCronExpression::canUseRuleAtTheTime(moment, optionalText(c.expression),
                                                             optionalText(c.exclude)),
                  m.usable);
    }
}

// 2024-01-05 is a Friday.
INSTANTIATE_TEST_SUITE_P(
    Table, CronRule,
    ::testing::Values(
        RuleCase{"EveryMoment", "* * * * * ?", nullptr,
                 {{"2024-01-05 09:03:07", true}, {"2024-06-30 23:59:59", true}, {"2024-01-01 00:00:00", true}}},
        RuleCase{"SecondZero", "0 * * * * ?", nullptr,
                 {{"2024-01-05 09:03:00", true}, {"2024-01-05 09:03:07", false}, {"2024-01-05 09:03:59", false}}},
        RuleCase{"HourTwelve", "* * 12 * * ?", nullptr,
                 {{"2024-01-05 12:00:00", true},
                  {"2024-01-05 12:59:59", true},
                  {"2024-01-05 11:59:59", false},
                  {"2024-01-05 13:00:00", false},
                  {"2024-01-05 06:10:00", false}}},
        RuleCase{"HalfHourSlotTwelve", "* * 12 * * ? *", nullptr,
                 {{"2024-01-05 06:00:00", true},
                  {"2024-01-05 06:29:59", true},
                  {"2024-01-05 06:30:00", false},
                  {"2024-01-05 05:59:59", false},
                  {"2024-01-05 12:00:00", false}}},
        RuleCase{"HalfHourSlotsSixteenSeventeen", "* * 16,17 * * ? *", nullptr,
                 {{"2024-01-05 08:00:00", true},
                  {"2024-01-05 08:30:00", true},
                  {"2024-01-05 08:59:59", true},
                  {"2024-01-05 09:00:00", false},
                  {"2024-01-05 07:59:59", false},
                  {"2024-01-05 16:00:00", false}}},
        RuleCase{"Weekends", "* * * * * 1,7", nullptr,
                 {{"2024-01-06 10:00:00", true},
                  {"2024-01-07 10:00:00", true},
                  {"2024-01-08 10:00:00", false},
                  {"2024-01-05 10:00:00", false}}},
        RuleCase{"Mondays", "* * * * * 2", nullptr, {{"2024-01-08 00:00:00", true}, {"2024-01-07 23:59:59", false}}},
        RuleCase{"RangeReadsAsItsFirstNumber", "* * * 1-5 * ?", nullptr,
                 {{"2024-01-01 08:00:00", true}, {"2024-02-01 08:00:00", true}, {"2024-01-03 08:00:00", false}}},
        RuleCase{"MinutesZeroAndThirty", "* 0,30 * * * ?", nullptr,
                 {{"2024-01-05 10:00:59", true},
                  {"2024-01-05 10:30:00", true},
                  {"2024-01-05 10:15:00", false},
                  {"2024-01-05 10:31:00", false}}},
        RuleCase{"February", "* * * * 2 ?", nullptr, {{"2024-02-29 10:00:00", true}, {"2024-03-01 10:00:00", false}}},
        RuleCase{"StepReadsAsZero", "* */15 * * * ?", nullptr,
                 {{"2024-01-05 10:00:00", true}, {"2024-01-05 10:15:00", false}}},
        RuleCase{"FiveFieldsMatchNothing", "* * * * *", nullptr,
                 {{"2024-01-05 10:00:00", false}, {"2024-01-06 00:00:00", false}}},
        RuleCase{"SpacesOnlyAreNoTimes", "   ", nullptr, {{"2024-01-05 10:00:00", true}}},
        RuleCase{"AbsentExpression", nullptr, nullptr, {{"2024-01-05 10:00:00", true}}},
        RuleCase{"TrimmedAtBothEnds", " \t* * 12 * * ?\r\n", nullptr,
                 {{"2024-01-05 12:30:00", true}, {"2024-01-05 13:30:00", false}}},
        RuleCase{"DoubleSpaceMakesAnEmptyHalfHourField", "* *  * * * ?", nullptr,
                 {{"2024-01-05 00:00:00", true},
                  {"2024-01-05 00:29:59", true},
                  {"2024-01-05 00:30:00", false},
                  {"2024-01-05 12:00:00", false}}},
        RuleCase{"EightFieldsAreHours", "* * 12 * * ? * *", nullptr,
                 {{"2024-01-05 12:45:00", true}, {"2024-01-05 06:00:00", false}}},
        RuleCase{"ExcludedDaysWithSpaces", "* * * * * ?", "2024-01-05, 2024-01-06",
                 {{"2024-01-05 23:30:00", false},
                  {"2024-01-05 00:00:00", false},
                  {"2024-01-06 12:00:00", false},
                  {"2024-01-04 23:59:59", true},
                  {"2024-01-07 00:00:00", true}}},
        RuleCase{"ExcludedDayWithoutTimes", "", "2024-01-05",
                 {{"2024-01-05 12:00:00", false}, {"2024-01-06 12:00:00", true}}},
        RuleCase{"ExcludedDayBeatsMatchingTimes", "* * 12 * * ?", "\n2024-01-05\n",
                 {{"2024-01-05 12:00:00", false}, {"2024-01-06 12:00:00", true}, {"2024-01-06 13:00:00", false}}},
        RuleCase{"MalformedExcludedDaysExcludeNothing", "", "2024-1-5,2024-01-05 10:00:00, ,",
                 {{"2024-01-05 10:00:00", true}}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(CronExpression, ParsingSplitsAtEverySingleSpace)
{
    auto seven = VQParseCronExpression::parseToCronExpression(QStringLiteral("0 1 2 3 4 5 6"));
    ASSERT_TRUE(seven.has_value());
    EXPECT_EQ(seven->seconds(), QStringLiteral("0"));
    EXPECT_EQ(seven->minutes(), QStringLiteral("1"));
    EXPECT_EQ(seven->hours(), QStringLiteral("2"));
    EXPECT_EQ(seven->days(), QStringLiteral("3"));
    EXPECT_EQ(seven->months(), QStringLiteral("4"));
    EXPECT_EQ(seven->weeks(), QStringLiteral("5"));
    EXPECT_EQ(seven->cronType(), 1);

    auto doubled = VQParseCronExpression::parseToCronExpression(QStringLiteral("* *  * * * ?"));
    ASSERT_TRUE(doubled.has_value());
    EXPECT_TRUE(doubled->hours().isEmpty());
    EXPECT_EQ(doubled->weeks(), QStringLiteral("*"));
    EXPECT_EQ(doubled->cronType(), 1);

    EXPECT_EQ(VQParseCronExpression::parseToCronExpression(QStringLiteral("* * * * * ?"))->cronType(), 0);
    EXPECT_FALSE(VQParseCronExpression::parseToCronExpression(QStringLiteral("* * * * *")).has_value());
    EXPECT_FALSE(VQParseCronExpression::parseToCronExpression(QString()).has_value());

    const QDateTime moment = QDateTime(QDate(2024, 1, 5), QTime(12, 0));
    EXPECT_FALSE(VQParseCronExpression::isDateConformToExpressionWithCronExpressionObject(std::nullopt, moment));
    EXPECT_FALSE(VQParseCronExpression::isDateConformToExpressionWithCronExpressionString(QStringLiteral("   "), moment));
    EXPECT_FALSE(VQParseCronExpression::isDateConformToExpressionWithCronExpressionString(
        QStringLiteral("* * * * * ?"), QDateTime()));
    EXPECT_FALSE(VQParseCronExpression::isDateInExcludeDateTime(QDateTime(), QStringLiteral("2024-01-05")));
}

TEST(CronExpression, ElementsReadAsLeadingIntegers)
{
    struct Case {
        const char* element;
        std::int32_t value;
    };
    const std::vector<Case> cases = {
        {"7", 7},     {" 7", 7},    {"+4", 4},  {"-3", -3},   {"1-5", 1},
        {"*/15", 0},  {"", 0},      {"L", 0},   {"12abc", 12}, {"007", 7},
        {"99999999999", std::numeric_limits<std::int32_t>::max()},
        {"-99999999999", std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        EXPECT_EQ(VQCronExpression::elementValue(QString::fromLatin1(c.element)), c.value);
    }

    VQCronExpression expression;
    EXPECT_FALSE(expression.isSeondAccordTo(0)); // an absent field never matches
    EXPECT_TRUE(expression.isAccordTo(0, QStringLiteral(""))); // an empty one reads as 0
    EXPECT_TRUE(expression.isAccordTo(5, QStringLiteral("1,,5")));
    EXPECT_TRUE(expression.isAccordTo(0, QStringLiteral("1,,5")));
    EXPECT_FALSE(expression.isAccordTo(2, QStringLiteral("1,,5")));
    EXPECT_TRUE(expression.isAccordTo(42, QStringLiteral("?")));
    EXPECT_FALSE(expression.isAccordTo(42, QStringLiteral("* ")));
}

} // namespace cron_test
