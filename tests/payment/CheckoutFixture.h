#pragma once

#include "PayViewModelFixture.h"

#include "api/VQAPIDispatcher.h"
#include "api/VQAPIOperation.h"
#include "api/VQAPITokenOperation.h"
#include "closing/VQCashierSigninAndSignoutSubmission.h"
#include "payment/CardTerminalService.h"
#include "payment/JDPOSResponse.h"
#include "payment/TyroTerminal.h"
#include "payment/VQJDPayService.h"
#include "platform/dispatch/DispatchQueue.h"
#include "printing/VQPrintManager.h"
#include "printing/VQTCPService.h"
#include "sale/upload/VQOrderService.h"
#include "support/EventLoop.h"
#include "support/cloud/CloudSettings.h"
#include "support/cloud/StandinCloud.h"
#include "support/cloud/TicketRoutes.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

#include <atomic>

// A card-terminal link that records each command and answers when the test
// says so, on the client's own queue as the real link does.
class RecordingCardTerminal : public CardTerminalService {
public:
    void prepare() override {}
    void start(const QString& command, std::int64_t operaterType, ResponseBlock responseBlock,
               ConnectBlock connectBlock) override
    {
        commands << command;
        pending = std::move(responseBlock);
        type = operaterType;
        if (connectBlock)
            platform::dispatchMain(connectBlock);
    }
    void answer(const JDPOSResponse& response)
    {
        auto block = std::move(pending);
        pending = nullptr;
        const std::int64_t kept = type;
        VQJDPayService::sharedInstance().clientDelegateQueue()->async([block, response, kept] { block(response, kept); });
    }
    QStringList commands;
    ResponseBlock pending;
    std::int64_t type = 0;
};

// A Tyro terminal whose answers the test gives.
class ScriptedTyro : public TyroTerminal {
public:
    void purchase(const platform::Decimal& amount, std::int64_t, Answer answer) override
    {
        asked << amount;
        pending = std::move(answer);
    }
    void answer(Outcome::Kind kind, const QString& message = QString())
    {
        auto block = std::move(pending);
        pending = nullptr;
        block({kind, message});
    }
    QList<platform::Decimal> asked;
    Answer pending;
};

// The pay view model over the whole local schema, signed in against a fresh
// stand-in cloud that keeps the tickets it accepts, with a recording card
// terminal; receipts are not printed.
class CheckoutTest : public PayViewModelTest {
public:
    void SetUp() override
    {
        PayViewModelTest::SetUp();
        QLoggingCategory::setFilterRules(QStringLiteral("ledrix.api.*.debug=false\nledrix.api.*.info=false"));
        cloud = std::make_unique<testsupport::StandinCloud>();
        testsupport::useStandinCloud(*cloud);
        book = testsupport::TicketBook::install(*cloud, QStringLiteral("12345"));
        (void)VQAppContext::setUserid(QStringLiteral("12345"));
        VQOrderService::resetRetryTimes();
        setOption("OPTION_IS_PRINT_RECEIPT", "0");
        terminal = std::make_shared<RecordingCardTerminal>();
        CardTerminalService::install(terminal);
        signIn();
    }
    void TearDown() override
    {
        int requests = -1;
        while (requests != cloud->requestCount()) {
            requests = cloud->requestCount();
            // An accepted upload starts the pump a second later: let it come.
            const bool uploaded = cloud->requestCount(QStringLiteral("pos/v1/ticket/add")) > 0;
            testsupport::waitUntil([] { return false; }, uploaded ? 1300 : 300);
            EXPECT_TRUE(VQOrderService::sharedInstance().waitUntilIdle(15000));
            VQCashierSigninAndSignoutSubmission::waitForPump();
        }
        EXPECT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); },
                                           15000));
        // A completed sale prints in the background, reading the database.
        VQPrintManager::manager().waitIdleForTesting();
        VQTCPService::sharedInstance().waitIdleForTesting();
        CardTerminalService::install(nullptr);
        TyroTerminal::install(nullptr);
        cloud.reset();
        testsupport::forgetStandinCloud();
        PayViewModelTest::TearDown();
    }
    void signIn()
    {
        const QString account = QStringLiteral("demo");
        const QString password = QStringLiteral("123456");
        (void)VQAppContext::setUsername(account);
        (void)VQAppContext::setPassword(password);
        std::atomic<int> area{0};
        VQAPIDispatcher::dispatcher().requestByAccount(account, [&] { area = 1; }, [&](const VQError&) { area = 2; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return area != 0; }));
        std::atomic<int> state{0};
        VQAPITokenOperation::sharedInstance().requestUserLoginWithAccount(
            account, password, [&](const QJsonObject&) { state = 1; }, [&](const VQError&) { state = 2; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return state != 0; }));
        ASSERT_EQ(state, 1);
    }

    // A view model whose pay completion and screen blocks are recorded.
    std::unique_ptr<VQNPayViewModel> checkout(std::shared_ptr<VQOrderManager> engine, bool refund = false)
    {
        auto vm = open(std::move(engine), refund);
        vm->payCompleteBlock = [this] {
            completedOnMain = QThread::currentThread() == qApp->thread();
            ++completions;
        };
        vm->popupPasswordControllerBlock = [this](const std::shared_ptr<VQMember>&) { blocks << QStringLiteral("password"); };
        vm->pushIntoMemberControllerBlock = [this](const std::shared_ptr<VQMember>&) { blocks << QStringLiteral("recharge"); };
        vm->selectPaymentCollectionViewAtIndexPathBlock = [this](const platform::ui::IndexPath& path) {
            blocks << QStringLiteral("select %1").arg(path.row());
        };
        vm->thirdPartyPayOperationBlock = [this](const std::shared_ptr<VQNThirdPartyPayPlus>& request,
                                                 VQNPayViewModel::StepCompletion next) {
            walletRequests << request;
            walletNext = std::move(next);
        };
        return vm;
    }
    // A working line as the screen makes it.
    static std::shared_ptr<VQTicketPayment> pay(const char* method, int code, const char* amount)
    {
        auto line = std::make_shared<VQTicketPayment>();
        line->name = QString::fromUtf8(method);
        line->payMethod = QString::fromUtf8(method);
        line->payMethodCode = code;
        line->amount = dec(amount);
        return line;
    }
    bool waitForCompletion(int count = 1)
    {
        return testsupport::waitUntil([&] { return completions >= count; }, 15000);
    }
    static void settle() { testsupport::waitUntil([] { return false; }, 100); }
    QStringList toasts() const
    {
        QStringList out;
        for (const auto& r : prompts->requests(testsupport::ScriptedPrompts::Kind::Toast))
            out << r.message;
        return out;
    }
    QStringList sheets() const
    {
        QStringList out;
        for (const auto& r : prompts->requests(testsupport::ScriptedPrompts::Kind::Alert))
            if (r.title == QStringLiteral("余额不足"))
                out << r.buttons.join(QLatin1Char('|'));
        return out;
    }

    std::unique_ptr<testsupport::StandinCloud> cloud;
    std::shared_ptr<testsupport::TicketBook> book;
    std::shared_ptr<RecordingCardTerminal> terminal;
    int completions = 0;
    bool completedOnMain = false;
    QList<std::shared_ptr<VQNThirdPartyPayPlus>> walletRequests;
    VQNPayViewModel::StepCompletion walletNext;
};
