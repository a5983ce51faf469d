#include "ApiFixture.h"

#include "api/VQAPIErrorDispose.h"

#include <QStringList>

#include <limits>

namespace {

using testsupport::ScriptedPrompts;
using testsupport::StandinCloud;
using PolicyTest = ApiTest;

QString status(const std::shared_ptr<CallOutcome>& outcome)
{
    return outcome->answer().toObject().value(QStringLiteral("status")).toString();
}

TEST_F(PolicyTest, AnExpiredTokenIsRefreshedAndTheRequestRepeatedOnce)
{
    signIn();
    cloud->expireAccessToken();
    const auto outcome = call(2, kTicketAdd, QVariantMap{{QStringLiteral("account"), QStringLiteral("demo")}});
    ASSERT_EQ(outcome->successCalls, 1);
    EXPECT_EQ(outcome->failureCalls, 0);
    EXPECT_EQ(status(outcome), QStringLiteral("success"));
    // The caller's worker block saw the 1028 answer and the repeated one.
    ASSERT_EQ(outcome->workerAnswers.size(), 2);
    EXPECT_EQ(outcome->workerAnswers.at(0).toObject().value(QStringLiteral("errorCode")).toInt(), 1028);
    EXPECT_TRUE(outcome->workerOffMain);
    EXPECT_TRUE(outcome->blocksOnMain);

    const QList<StandinCloud::Request> refreshes = cloud->requests(QStringLiteral("auth/user/refreshAccessToken"));
    ASSERT_EQ(refreshes.size(), 1);
    EXPECT_TRUE(refreshes.first().signatureValid) << "signed with the refresh token";
    EXPECT_EQ(refreshes.first().json(), (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")}}));
    const QList<StandinCloud::Request> uploads = cloud->requests(kTicketAdd);
    ASSERT_EQ(uploads.size(), 2);
    EXPECT_TRUE(uploads.at(1).signatureValid) << "repeated with the new access token";
    EXPECT_EQ(VQTokenAccesser::accessToken(), cloud->accessToken());
    EXPECT_TRUE(prompts->requests().isEmpty());
}

TEST_F(PolicyTest, OneRefreshPerRequestAtMost)
{
    struct Case {
        const char* name;
        QList<QPair<QString, int>> faults; // path, error code
        int uploads;
        int serverErrorCode;
    };
    const QString refresh = QStringLiteral("auth/user/refreshAccessToken");
    const Case cases[] = {
        {"the repeat answers 1028 again", {{kTicketAdd, 1028}, {kTicketAdd, 1028}}, 2, 1028},
        {"the refresh answers 1028", {{kTicketAdd, 1028}, {refresh, 1028}}, 1, 1028},
        {"the refresh answers another code", {{kTicketAdd, 1028}, {refresh, 5003}}, 1, 5003},
    };
    signIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cloud->clearRequests();
        for (const auto& fault : c.faults)
            cloud->injectFault(fault.first, StandinCloud::Fault::error(fault.second, QStringLiteral("expired")));
        const auto outcome = call(2, kTicketAdd);
        ASSERT_TRUE(outcome->error.has_value());
        EXPECT_EQ(outcome->successCalls, 0);
        EXPECT_EQ(outcome->failureCalls, 1);
        EXPECT_EQ(outcome->error->errorCode, 200);
        EXPECT_EQ(outcome->error->serverErrorCode, c.serverErrorCode);
        EXPECT_TRUE(outcome->error->fromServer);
        EXPECT_EQ(outcome->error->errorMessage, QStringLiteral("expired"));
        EXPECT_EQ(cloud->requestCount(refresh), 1);
        EXPECT_EQ(cloud->requestCount(kTicketAdd), c.uploads);
    }
}

TEST_F(PolicyTest, Code1032SignsInSilentlyWithTheStoredCredentials)
{
    struct Case {
        const char* name;
        QString password;
        QString jobNumber;
        QString jobPassword;
        const char* signInPath; // nullptr: no sign-in, the caller gets the error
    };
    const Case cases[] = {
        {"account and password", QStringLiteral("123456"), QString(), QString(), "auth/user/signin"},
        {"account and cashier", QLatin1String(""), QStringLiteral("1001"), QStringLiteral("8888"), "cashier/quick/signin"},
        {"account alone", QLatin1String(""), QLatin1String(""), QLatin1String(""), nullptr},
    };
    signIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VQAppContext::setPassword(c.password);
        VQAppContext::setJobNumber(c.jobNumber);
        VQAppContext::setJobPassword(c.jobPassword);
        cloud->clearRequests();
        cloud->injectFault(kTicketAdd, StandinCloud::Fault::error(1032, QStringLiteral("请重新登录")));
        const auto outcome = call(2, kTicketAdd);
        EXPECT_TRUE(prompts->requests().isEmpty());
        if (c.signInPath) {
            EXPECT_EQ(outcome->successCalls, 1);
            EXPECT_EQ(status(outcome), QStringLiteral("success"));
            EXPECT_EQ(cloud->requestCount(QString::fromLatin1(c.signInPath)), 1);
            EXPECT_EQ(cloud->requestCount(kTicketAdd), 2);
            EXPECT_TRUE(cloud->requests(kTicketAdd).value(1).signatureValid);
        } else {
            ASSERT_TRUE(outcome->error.has_value());
            EXPECT_EQ(outcome->error->errorMessage, QStringLiteral("请重新登录"));
            EXPECT_EQ(outcome->error->serverErrorCode, 1032);
            EXPECT_EQ(cloud->requestCount(), 1);
        }
    }
}

TEST_F(PolicyTest, Code1027AsksTheStoreLoginAgain)
{
    signIn();

    // Cancelled: the caller gets the cancel message.
    cloud->injectFault(kTicketAdd, StandinCloud::Fault::error(1027, QStringLiteral("登录失效")));
    prompts->answerForm(std::nullopt);
    auto outcome = call(2, kTicketAdd);
    ASSERT_TRUE(outcome->error.has_value());
    EXPECT_EQ(outcome->error->errorMessage, QStringLiteral("用户取消重新登录"));
    EXPECT_EQ(outcome->error->errorCode, 200);
    EXPECT_FALSE(outcome->error->fromServer);
    QList<ScriptedPrompts::Request> asked = prompts->requests(ScriptedPrompts::Kind::Form);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().message, QStringLiteral("账户登录失效，请重新登录"));
    EXPECT_EQ(asked.first().placeholders, (QStringList{QStringLiteral("账户名称"), QStringLiteral("账户密码")}));

    // An empty field asks again without a sign-in; a wrong password brings the
    // prompt back after the refused sign-in; the right one signs in with the
    // typed account and the request is repeated.
    cloud->injectFault(kTicketAdd, StandinCloud::Fault::error(1027, QStringLiteral("登录失效")));
    prompts->answerForm(QStringList{QStringLiteral("demo"), QString()});
    prompts->answerForm(QStringList{QStringLiteral("demo"), QStringLiteral("wrong")});
    prompts->answerForm(QStringList{QStringLiteral("demo"), QStringLiteral("123456")});
    cloud->clearRequests();
    outcome = call(2, kTicketAdd);
    EXPECT_EQ(outcome->successCalls, 1);
    EXPECT_EQ(prompts->requests(ScriptedPrompts::Kind::Form).size(), 4);
    EXPECT_EQ(cloud->requestCount(QStringLiteral("auth/user/signin")), 2);
    EXPECT_EQ(cloud->requestCount(kTicketAdd), 2);

    // Signed in by job number: account, job number and password are asked.
    VQAppContext::setPassword(QLatin1String(""));
    VQAppContext::setJobNumber(QStringLiteral("1001"));
    VQAppContext::setJobPassword(QStringLiteral("8888"));
    cloud->injectFault(kTicketAdd, StandinCloud::Fault::error(1027, QStringLiteral("登录失效")));
    prompts->answerForm(QStringList{QStringLiteral("demo"), QStringLiteral("1001"), QStringLiteral("8888")});
    outcome = call(2, kTicketAdd);
    EXPECT_EQ(outcome->successCalls, 1);
    asked = prompts->requests(ScriptedPrompts::Kind::Form);
    ASSERT_EQ(asked.size(), 5);
    EXPECT_EQ(asked.last().placeholders,
              (QStringList{QStringLiteral("账户名称"), QStringLiteral("工号"), QStringLiteral("密码")}));
    EXPECT_EQ(cloud->requestCount(QStringLiteral("cashier/quick/signin")), 1);

    // Nothing stored to sign in with: the answer's error.
    VQAppContext::setJobNumber(QLatin1String(""));
    cloud->injectFault(kTicketAdd, StandinCloud::Fault::error(1027, QStringLiteral("登录失效")));
    outcome = call(2, kTicketAdd);
    ASSERT_TRUE(outcome->error.has_value());
    EXPECT_EQ(outcome->error->errorMessage, QStringLiteral("登录失效"));
    EXPECT_EQ(outcome->error->serverErrorCode, 1027);
}

TEST_F(PolicyTest, FailedAnswersBecomeErrors)
{
    EXPECT_FALSE(VQAPIErrorDispose::isFailedAnswer(QJsonObject{{QStringLiteral("status"), QStringLiteral("SUCCESS")}}));
    EXPECT_FALSE(VQAPIErrorDispose::isFailedAnswer(QJsonObject{{QStringLiteral("status"), QStringLiteral("Success")}}));
    EXPECT_TRUE(VQAPIErrorDispose::isFailedAnswer(QJsonObject{{QStringLiteral("status"), QStringLiteral("fail")}}));

    struct Case {
        const char* json;
        std::int32_t serverErrorCode;
        QString message;
    };
    const Case cases[] = {
        {R"({"status":"fail","errorCode":"1028","message":"m"})", 1028, QStringLiteral("m")},
        {R"({"status":"fail","errorCode":null,"messages":["a","b"]})", 0, QStringLiteral("a\nb\n")},
        {R"({"status":"fail","errorCode":7,"message":"m","messages":["x"]})", 7, QStringLiteral("m")},
        {R"({"status":"fail"})", 0, QLatin1String("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const QJsonValue answer = QJsonDocument::fromJson(c.json).object();
        const VQError error = VQAPIErrorDispose::errorByResponse(answer);
        EXPECT_EQ(error.errorCode, 200);
        EXPECT_EQ(error.code, 200);
        EXPECT_TRUE(error.fromServer);
        EXPECT_EQ(error.serverErrorCode, c.serverErrorCode);
        EXPECT_EQ(error.errorMessage, c.message);
        EXPECT_EQ(error.responseObject, answer);
    }
    const VQError largest = VQError::errorResultModelWithErrorCode(std::numeric_limits<std::int64_t>::max(),
                                                                   QStringLiteral("t"));
    EXPECT_EQ(largest.errorCode, -1);
    EXPECT_EQ(largest.errorMessage, QStringLiteral("t"));
    EXPECT_EQ(VQError::localError().errorMessage, QStringLiteral("数据错误"));
}

} // namespace
