// The stand-in cloud as a program, for trying the application by hand:
//   standin_cloud [--https FOLDER]
// prints its base URL (point the dispatch URL setting at it) and serves until
// stopped. With --https it makes a certificate in FOLDER and prints its path.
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
    QTextStream out(stdout);
    out << "stand-in cloud at " << cloud.baseUrl() << Qt::endl;
    out << "account demo / 123456, cashier 1001 / 8888" << Qt::endl;
    if (options.https)
        out << "certificate " << options.certificatePath << Qt::endl;
    return app.exec();
}
