// Time from starting the program to its login screen drawn for the first time
// (headless, offscreen platform), on a warm file system with an existing
// database. The program reports the first drawing itself (--launch-probe),
// and how long its local-schema transaction took.
#include <benchmark/benchmark.h>

#include <QByteArray>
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

// Milliseconds the program's local-schema transaction took at its last start.
double& schemaMs()
{
    static double ms = -1;
    return ms;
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
            const QByteArray marker("local schema created in ");
            if (const qsizetype at = output.indexOf(marker); at >= 0)
                schemaMs() = output.mid(at + marker.size()).split(' ').value(0).toDouble();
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
    std::vector<double> schemaTimes;
    for (auto _ : state) {
        const double ms = launchOnce();
        if (ms < 0) {
            state.SkipWithError("the program did not show its login screen");
            break;
        }
        times.push_back(ms);
        schemaTimes.push_back(schemaMs());
        state.SetIterationTime(ms / 1000);
    }
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
    // The schema transaction on an up-to-date database, beside the whole start (budget: 1 s).
    std::sort(schemaTimes.begin(), schemaTimes.end());
    state.counters["schema_median_ms"] = schemaTimes[schemaTimes.size() / 2];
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
