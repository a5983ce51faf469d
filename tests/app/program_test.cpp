#include "app/AppMain.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QProcessEnvironment programEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    environment.insert("LEDRIX_HOME", home);
    return environment;
}

TEST(Program, ArgumentsAreReadOnlyWhenWellFormed)
{
    EXPECT_EQ(app::quitAfterMs({"ledrix", "--quit-after-ms=300"}), 300);
    EXPECT_EQ(app::quitAfterMs({"ledrix"}), std::nullopt);
    EXPECT_EQ(app::quitAfterMs({"ledrix", "--quit-after-ms=soon"}), std::nullopt);
    EXPECT_TRUE(app::launchProbe({"ledrix", "--launch-probe"}));
    EXPECT_FALSE(app::launchProbe({"ledrix"}));
}

TEST(Program, StartsShowsTheLoginScreenAndQuitsCleanly)
{
    QTemporaryDir home;
    for (const QStringList& arguments : {QStringList{"--quit-after-ms=300"}, QStringList{"--launch-probe"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess program;
        program.setProcessEnvironment(programEnvironment(home.path()));
        program.start(QStringLiteral(LEDRIX_APP_BINARY), arguments);
        ASSERT_TRUE(program.waitForStarted(30000));
        ASSERT_TRUE(program.waitForFinished(60000)) << program.readAllStandardError().toStdString();
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        EXPECT_EQ(output.contains(QStringLiteral("ledrix: login screen shown")),
                  arguments.contains(QStringLiteral("--launch-probe")));
    }
}

} // namespace
