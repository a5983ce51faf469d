#include "ApiFixture.h"

#include "api/VQHttpRequest.h"
#include "support/LogGuard.h"
#include "support/TestHome.h"
#include "support/cloud/LogUploadRoute.h"

#include <QFile>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace formuploadtest {

using testsupport::LogUploadDesk;
const QString kSendFile = QStringLiteral("pos/v1/Log/SendFile");

class FormUploadTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_TRUE(loadAreaConfiguration(QStringLiteral("demo")));
        desk = LogUploadDesk::install(*cloud);
        cloud->clearRequests();
    }

    struct Outcome {
        std::optional<QJsonValue> answer;
        std::optional<VQError> error;
        bool onMain = false;
    };
    // Runs the upload started by `upload` with blocks that record its outcome.
    Outcome run(const std::function<void(VQHttpRequest::SuccessBlock, VQHttpRequest::FailureBlock)>& upload)
    {
        auto outcome = std::make_shared<Outcome>();
        auto done = std::make_shared<std::atomic<bool>>(false);
        upload(
            [outcome, done](const QJsonValue& answer) {
                outcome->answer = answer;
                outcome->onMain = QThread::currentThread() == qApp->thread();
                *done = true;
            },
            [outcome, done](const VQError& error) {
                outcome->error = error;
                outcome->onMain = QThread::currentThread() == qApp->thread();
                *done = true;
            });
        EXPECT_TRUE(testsupport::waitUntil([&] { return done->load(); }, 15000));
        testsupport::processEvents();
        return *outcome;
    }

    static QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = testsupport::testHome() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    std::shared_ptr<LogUploadDesk> desk;
};

TEST_F(FormUploadTest, AFileWithoutAddressGoesToTheStoreApiAsAFilePart)
{
    const QByteArray content = QByteArray("第一行\n") + QByteArray(200 * 1024, 'x');
    const QString path = writeFile(QStringLiteral("app.log"), content);
    std::atomic<qint64> lastCompleted{-1};
    std::atomic<qint64> lastTotal{-1};
    std::atomic<bool> progressOffMain{true};
    const Outcome outcome = run([&](auto success, auto failure) {
        VQHttpRequest::uploadWithURLPath(
            QString(), {{QStringLiteral("account"), QStringLiteral("demo")}, {QStringLiteral("type"), QStringLiteral("log")}},
            path, QStringLiteral("uploadLogFile"),
            [&](const VQHTTPProgress& progress) {
                lastCompleted = progress.completedUnitCount;
                lastTotal = progress.totalUnitCount;
                progressOffMain = progressOffMain && QThread::currentThread() != qApp->thread();
            },
            success, failure);
    });
    ASSERT_FALSE(outcome.error) << outcome.error->errorMessage.toStdString();
    EXPECT_TRUE(outcome.onMain);
    EXPECT_EQ(outcome.answer->toObject().value(QStringLiteral("status")).toString(), QStringLiteral("success"));

    const auto uploads = desk->uploads();
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_TRUE(cloud->requests(kSendFile).first().path.startsWith(QLatin1String("/pos/")));
    EXPECT_EQ(uploads.first().apiKey, VQAPISettings::apiKey().toUtf8());
    ASSERT_EQ(uploads.first().parts.size(), 3);
    EXPECT_EQ(uploads.first().parts.at(0).name, QStringLiteral("account"));
    EXPECT_EQ(uploads.first().parts.at(1).content, "log");
    const LogUploadDesk::Part* file = uploads.first().part(QStringLiteral("uploadLogFile"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->fileName, QStringLiteral("app.log"));
    EXPECT_EQ(file->contentType, "application/octet-stream");
    EXPECT_EQ(file->content, content);

    EXPECT_TRUE(progressOffMain);
    EXPECT_GT(lastTotal.load(), content.size());
    EXPECT_EQ(lastCompleted.load(), lastTotal.load()) << "the last report covers the whole body";
}

TEST_F(FormUploadTest, BytesGoAsAPlainFieldAndMissingPiecesLeaveThePartOut)
{
    const QByteArray bytes("\x00\x01zip", 5);
    const Outcome sent = run([&](auto success, auto failure) {
        VQHttpRequest::uploadWithURLPath(QString(), {}, bytes, QStringLiteral("dbPart"), nullptr, success, failure);
    });
    ASSERT_FALSE(sent.error);
    ASSERT_EQ(desk->uploads().size(), 1);
    const LogUploadDesk::Part* part = desk->uploads().first().part(QStringLiteral("dbPart"));
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(part->fileName) << "a field, not a file";
    EXPECT_EQ(part->content, bytes);

    // No bytes, or no part name: the fields alone.
    const QString path = writeFile(QStringLiteral("a.txt"), "a");
    run([&](auto success, auto failure) {
        VQHttpRequest::uploadWithURLPath(QString(), {{QStringLiteral("k"), QStringLiteral("v")}}, QByteArray(),
                                         QStringLiteral("dbPart"), nullptr, success, failure);
    });
    run([&](auto success, auto failure) {
        VQHttpRequest::uploadWithURLPath(QString(), {{QStringLiteral("k"), QStringLiteral("v")}}, path, QString(),
                                         nullptr, success, failure);
    });
    const auto uploads = desk->uploads();
    ASSERT_EQ(uploads.size(), 3);
    for (qsizetype i = 1; i < 3; ++i) {
        ASSERT_EQ(uploads.at(i).parts.size(), 1) << i;
        EXPECT_EQ(uploads.at(i).parts.first().name, QStringLiteral("k"));
    }
}

TEST_F(FormUploadTest, AnUnreadableFileFailsWithoutSending)
{
    const testsupport::ExpectedLog expected(QStringLiteral("ledrix.core.httprequest"),
                                            QStringLiteral("cannot read the file to upload"));
    const Outcome outcome = run([&](auto success, auto failure) {
        VQHttpRequest::uploadWithURLPath(QString(), {}, testsupport::testHome() + QStringLiteral("/missing.log"),
                                         QStringLiteral("uploadLogFile"), success, failure);
    });
    ASSERT_TRUE(outcome.error);
    EXPECT_FALSE(outcome.error->fromServer);
    EXPECT_TRUE(outcome.onMain);
    EXPECT_EQ(cloud->requestCount(), 0);
}

TEST_F(FormUploadTest, AnAddressWithoutSchemeGoesOverHttps)
{
    const testsupport::TestCertificate cert = testsupport::makeTestCertificate(testsupport::testHome() + "/tls");
    testsupport::StandinCloud::Options options;
    options.https = true;
    options.certificatePath = cert.certificatePath;
    options.keyPath = cert.keyPath;
    startCloud(options);
    VQAPISettings::setOverride(QStringLiteral("LEDRIX_EXTRA_CA_CERTIFICATES"), cert.certificatePath);
    desk = LogUploadDesk::install(*cloud);
    const QString path = writeFile(QStringLiteral("b.txt"), "b");
    const QString address = QStringLiteral("127.0.0.1:%1/pos/v1/Log/SendFile").arg(cloud->port());
    const Outcome outcome = run([&](auto success, auto failure) {
        VQHttpRequest::uploadWithURLPath(address, {}, path, QStringLiteral("f"), success, failure);
    });
    ASSERT_FALSE(outcome.error) << outcome.error->errorMessage.toStdString();
    EXPECT_EQ(desk->uploads().size(), 1);
}

TEST(RemovePreURL, TakesTheTextAfterTheLastPrefix)
{
    struct Case {
        const char* prefix;
        const char* url;
        const char* expected;
    };
    const Case cases[] = {
        {"http://", "http://proxy/http://cloud/pos/", "cloud/pos/"},
        {"http://", "https://cloud/pos/", "https://cloud/pos/"},
        {"", "https://cloud/", "https://cloud/"},
        {"/pos/", "https://cloud/pos/", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VQHttpRequest::removePreURL(QString::fromUtf8(c.prefix), QString::fromUtf8(c.url)),
                  QString::fromUtf8(c.expected))
            << c.prefix << " in " << c.url;
    }
}

} // namespace formuploadtest
