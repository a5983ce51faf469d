#pragma once

#include <QList>
#include <QStringList>

#include <mutex>

// The Bluetooth side of the print manager. Until Bluetooth printing is built it
// only keeps what it was asked to print, so that the print paths can be seen
// to reach it.
class VQBluetoothPrinterService {
public:
    struct Job {
        int type = 0;
        QStringList content;
        bool isNewLabelTemplate = false;
    };

    void printWithType(int type, const QStringList& content);
    void printWithType(int type, const QStringList& content, bool isNewLabelTemplate);

    // What was handed over, oldest first (the last kKeptJobs only, so a till
    // that prints all day does not grow); takeJobs() also forgets them.
    QList<Job> jobs() const;
    QList<Job> takeJobs();

    static constexpr qsizetype kKeptJobs = 64;

private:
    mutable std::mutex mutex_;
    QList<Job> jobs_;
};
