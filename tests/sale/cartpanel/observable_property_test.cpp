#include "platform/dispatch/Clock.h"
#include "platform/uikit/ObservableProperty.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QObject>

#include <memory>
#include <vector>

namespace observablepropertytest {

using platform::ObservableProperty;

class ObservablePropertyTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(9, 0))); }
    void TearDown() override
    {
        testsupport::processEvents();
        platform::Clock::setReal();
    }
    static void advance(double seconds)
    {
        platform::Clock::advanceSeconds(seconds);
        testsupport::processEvents();
    }
};

TEST_F(ObservablePropertyTest, AssignmentsNotifyByTheRepeatRule)
{
    using Repeats = ObservableProperty<int>::Repeats;
    for (const Repeats repeats : {Repeats::Notify, Repeats::Drop}) {
        ObservableProperty<int> p(0, repeats);
        std::vector<int> seen;
        p.observe([&](const int& v) { seen.push_back(v); });
        for (int v : {0, 1, 1, 2})
            p.set(v);
        EXPECT_EQ(seen, repeats == Repeats::Notify ? std::vector<int>({0, 0, 1, 1, 2}) : std::vector<int>({0, 1, 2}));
        EXPECT_EQ(p.get(), 2);
    }
    // A distinct observer of a notifying property starts from the current value.
    ObservableProperty<int> mode(1);
    std::vector<int> modes;
    mode.observeDistinct([&](const int& v) { modes.push_back(v); });
    for (int v : {1, 2, 2, 1})
        mode.set(v);
    EXPECT_EQ(modes, std::vector<int>({1, 2, 1}));
}

TEST_F(ObservablePropertyTest, TheThrottlePassesTheLastOfABurstAndHoldsItsObserverWeakly)
{
    ObservableProperty<int> pulse;
    auto owner = std::make_unique<QObject>();
    std::vector<int> passed;
    pulse.observeThrottled(0.1, [&](const int& v) { passed.push_back(v); }, owner.get());
    advance(0.1); // the current value goes through the same delay
    EXPECT_EQ(passed, std::vector<int>({0}));

    pulse.set(1);
    advance(0.05);
    pulse.set(2);
    advance(0.099);
    EXPECT_EQ(passed.size(), 1u);
    advance(0.001);
    EXPECT_EQ(passed, std::vector<int>({0, 2}));

    pulse.set(3);
    owner.reset(); // gone before the value is due: nothing reaches it
    advance(0.2);
    EXPECT_EQ(passed, std::vector<int>({0, 2}));
}

TEST_F(ObservablePropertyTest, ABindingFollowsItsSourceWhileItsOwnerLives)
{
    ObservableProperty<int> source(5);
    auto owner = std::make_unique<QObject>();
    auto target = std::make_unique<ObservableProperty<int>>();
    int assignments = 0;
    target->changes()->subscribe([&](const int&) { ++assignments; });
    target->bind(source, owner.get());
    EXPECT_EQ(target->get(), 5);
    source.set(5); // every assignment is repeated, equal or not
    source.set(6);
    EXPECT_EQ(target->get(), 6);
    EXPECT_EQ(assignments, 3);

    owner.reset();
    target.reset();
    source.set(7); // the binding ended with its owner
}

} // namespace observablepropertytest
