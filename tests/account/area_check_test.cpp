#include "CloudFixture.h"

#include "account/VQNCashierLoginViewModel.h"
#include "core/database/LocalSchema.h"
#include "core/options/VQAppContext.h"
#include "support/EventLoop.h"
#include "support/RecordingServices.h"
#include "support/cloud/StandinCloud.h"

#include <QStringList>

#include <cstdint>
#include <optional>

// A named namespace: the test programs build in unity batches.
namespace areachecktest {

class AreaCheckTest : public AccountCloudTest {
protected:
    void SetUp() override
    {
        AccountCloudTest::SetUp();
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) { localschema::createTables(db); }));
    }
};

TEST_F(AreaCheckTest, AnUnchangedAreaStartsWhatTheCheckStoppedAndAChangedOneLeavesThemForTheReLogin)
{
    const QString push = QStringLiteral("PushChannelService ");
    const QString server = QStringLiteral("LanServerService ");
    const QString client = QStringLiteral("LanClientService ");
    const struct {
        const char* name;
        std::int64_t clientMode; // 0: the host
        std::int32_t contextArea;
        int cloudArea;
        bool areaRequestFails;
        bool changed;
        QStringList calls;
    } cases[] = {
        {"host, same area", 0, 1, 1, false, false,
         {push + "stop", server + "stop", push + "serve", server + "start"}},
        {"extension device, same area", 1, 1, 1, false, false,
         {push + "stop", client + "stop", push + "serve", client + "start"}},
        {"area request failed", 1, 1, 1, true, false,
         {push + "stop", client + "stop", push + "serve", client + "start"}},
        {"host, area changed", 0, 1, 2, false, true, {push + "stop", server + "stop"}},
        {"no area yet", 0, 2147483647, 1, false, true, {push + "stop", server + "stop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::RecordingServices services;
        cloud->addAccount(QStringLiteral("demo"), QStringLiteral("123456"), c.cloudArea);
        if (c.areaRequestFails)
            cloud->injectFault(QStringLiteral("dispatch/queryAreaDomainConfig.do"),
                               testsupport::StandinCloud::Fault::http500());
        VQAppContext::setClientMode(c.clientMode);
        (void)VQAppContext::setAreaId(c.contextArea);
        VQNCashierLoginViewModel viewModel;
        viewModel.initData();

        std::optional<bool> reLogin;
        viewModel.requestQueryAreaDomainConfigWithCompletionBlock([&](bool changed) { reLogin = changed; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return reLogin.has_value(); }, 15000));
        EXPECT_EQ(*reLogin, c.changed);
        EXPECT_EQ(services.calls(), c.calls);
        if (!c.areaRequestFails) {
            EXPECT_EQ(VQAppContext::getAreaId(), c.cloudArea);
        }
    }
}

} // namespace areachecktest
