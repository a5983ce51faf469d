#include "app/AppMain.h"
#include "core/options/CoreTesting.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "support/TestHome.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The real program, offscreen, in the given home. It inherits the sanitizers'
// settings of this test program, leak checks included.
struct ProgramRun {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString output;
    QString errors;
};

ProgramRun runProgram(const QString& home, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LEDRIX_HOME", home);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LEDRIX_APP_BINARY), arguments);
    ProgramRun run;
    EXPECT_TRUE(program.waitForStarted(30000));
    EXPECT_TRUE(program.waitForFinished(60000));
    run.exitCode = program.exitCode();
    run.exitStatus = program.exitStatus();
    run.output = QString::fromUtf8(program.readAllStandardOutput());
    run.errors = QString::fromUtf8(program.readAllStandardError());
    return run;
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
        const ProgramRun run = runProgram(home.path(), arguments);
        EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.output.contains(QStringLiteral("ledrix: login screen shown")),
                  arguments.contains(QStringLiteral("--launch-probe")));
    }
}

TEST(Program, AWriteStillQueuedWhenTheWindowClosesIsInTheFileAfterARestart)
{
    const ProgramRun run =
        runProgram(testsupport::testHome(), {"--quit-after-ms=300", "--write-at-quit=2024-05-01 09:30:00"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("ledrix: shutdown clean"))) << run.errors.toStdString();

    core::resetForTesting(); // this process reads the file as the program left it
    QStringList rows;
    VQDatabase::inDatabase([&rows](DBConnection& db) {
        auto result = db.executeQuery(QStringLiteral("select `value` from `quit_probe`"));
        while (result && result->next())
            rows << result->stringForColumnIndex(0);
    });
    EXPECT_EQ(rows, QStringList{QStringLiteral("2024-05-01 09:30:00")});
}

TEST(Program, QuittingWithTimersDelayedBlocksAndBusyQueuesInFlightIsClean)
{
    const ProgramRun run = runProgram(testsupport::testHome(), {"--quit-after-ms=300", "--busy-at-quit"});
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    // A leak or a use after free would change the exit code and leave its report here.
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("Sanitizer"))) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("a block ran after shutdown"))) << run.errors.toStdString();
    EXPECT_FALSE(run.output.contains(QStringLiteral("a block to finish was dropped")));
    EXPECT_TRUE(run.output.contains(QStringLiteral("ledrix: shutdown clean"))) << run.errors.toStdString();
}

} // namespace
