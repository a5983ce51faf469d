// Time from starting the program to its login screen drawn for the first time
// (headless, offscreen platform), on a warm file system with an existing
// database. The program reports the first drawing itself (--launch-probe).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

QTemporaryDir& home()
{
    static QTemporaryDir dir;
    return dir;
}

// Milliseconds until the program said the login screen is shown; -1 on failure.
double launchOnce()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LEDRIX_HOME"), home().path());
    program.setProcessEnvironment(environment);
    program.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    program.start(QStringLiteral(LEDRIX_APP_BINARY), {QStringLiteral("--launch-probe")});
    double shown = -1;
    QByteArray output;
    while (program.waitForReadyRead(30000)) {
        output += program.readAllStandardOutput();
        if (output.contains("login screen shown")) {
            shown = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            break;
        }
    }
    program.waitForFinished(30000);
    return shown;
}

void BM_LaunchToLoginShown(benchmark::State& state)
{
    // The first start creates the database and warms the file system.
    if (launchOnce() < 0) {
        state.SkipWithError("the program did not show its login screen");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        const double ms = launchOnce();
        if (ms < 0) {
            state.SkipWithError("the program did not show its login screen");
            break;
        }
        times.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
}

BENCHMARK(BM_LaunchToLoginShown)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
