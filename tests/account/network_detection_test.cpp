#include "api/ReachabilitySource.h"
#include "api/VQNetworkDetection.h"
#include "push/PushChannelService.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QList>
#include <QVariantMap>

#include <memory>

namespace networkdetectiontest {

// Statuses as the test says; start() delivers the current one at once.
class ScriptedSource final : public ReachabilitySource {
public:
    void start(Report report) override
    {
        report_ = std::move(report);
        report_(status);
    }
    std::int64_t currentStatus() const override { return status; }
    void change(std::int64_t next)
    {
        status = next;
        if (report_)
            report_(next);
    }
    std::int64_t status = -1;

private:
    Report report_;
};

class ReachabilityListener final : public PushChannelService {
public:
    void serve() override {}
    void stop() override {}
    void reachabilityNetworkNotification(const QVariantMap& info) override
    {
        statuses << info.value(QStringLiteral("ReachabilityStatusKey")).toLongLong();
    }
    QList<qlonglong> statuses;
};

class NetworkDetectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = std::make_shared<ScriptedSource>();
        ReachabilitySource::install(source);
        push = std::make_shared<ReachabilityListener>();
        PushChannelService::install(push);
        VQNetworkDetection::setResendQueuedSignins([this] { ++resends; });
    }
    void TearDown() override
    {
        VQNetworkDetection::AFNReachability(nullptr);
        VQNetworkDetection::setResendQueuedSignins(nullptr);
        PushChannelService::install(nullptr);
        ReachabilitySource::install(nullptr);
    }

    std::shared_ptr<ScriptedSource> source;
    std::shared_ptr<ReachabilityListener> push;
    int resends = 0;
};

TEST_F(NetworkDetectionTest, EachChangeTellsThePushChannelAndOnlyAReachableOneResendsTheSignins)
{
    source->status = 2;
    QList<bool> reports;
    VQNetworkDetection::AFNReachability([&](bool reachable) { reports << reachable; });
    source->change(0);
    source->change(1);
    source->change(-1);
    EXPECT_EQ(reports, (QList<bool>{true, false, true, false}));
    EXPECT_EQ(push->statuses, (QList<qlonglong>{2, 0, 1, -1}));
    EXPECT_EQ(resends, 2);
    EXPECT_FALSE(VQNetworkDetection::isNetworkConnected());
}

TEST_F(NetworkDetectionTest, ASecondInstallationLeavesOnlyItsBlockInUse)
{
    int first = 0;
    int second = 0;
    VQNetworkDetection::AFNReachability([&](bool) { ++first; });
    VQNetworkDetection::AFNReachability([&](bool) { ++second; });
    source->change(2);
    EXPECT_EQ(first, 1);  // its own start's report only
    EXPECT_EQ(second, 2); // its start's report and the change
    EXPECT_TRUE(VQNetworkDetection::isNetworkConnected());
    // No block at all: the effects still happen.
    VQNetworkDetection::AFNReachability(nullptr);
    source->change(0);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(push->statuses.last(), 0);
}

} // namespace networkdetectiontest
