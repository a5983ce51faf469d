// The stand-in cloud as a program, for trying the application by hand:
//   standin_cloud [--https FOLDER]
// prints its base URL (point the dispatch URL setting at it; ./scripts/run.sh
// does) and serves the demo store until stopped. With --https it makes a
// certificate in FOLDER and prints its path.
#include "support/cloud/StandinCloud.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    testsupport::StandinCloud::Options options;
    const qsizetype https = args.indexOf(QStringLiteral("--https"));
    if (https > 0) {
        const testsupport::TestCertificate cert = testsupport::makeTestCertificate(args.value(https + 1, QStringLiteral(".")));
        options.https = true;
        options.certificatePath = cert.certificatePath;
        options.keyPath = cert.keyPath;
    }
    testsupport::StandinCloud cloud(options);
    // Someone trying the application is not asked to update it.
    cloud.routeFixture(QStringLiteral("pos/v1/version/queryLatestUserUpdateVersion"), QStringLiteral("version_current.json"));
    const testsupport::StandinCloud::DemoStore demo = testsupport::StandinCloud::demoStore();
    QTextStream out(stdout);
    out << "stand-in cloud at " << cloud.baseUrl() << Qt::endl;
    out << "demo store " << demo.account << " / " << demo.password;
    for (const auto& cashier : demo.cashiers)
        out << ", cashier " << cashier.jobNumber << " / " << cashier.password;
    out << Qt::endl;
    if (options.https)
        out << "certificate " << options.certificatePath << Qt::endl;
    return app.exec();
}
