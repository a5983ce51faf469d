#pragma once

#include "platform/uikit/ViewController.h"

#include <QSize>
#include <QStringList>
#include <memory>

namespace uikittest {

// A screen that writes "<name> <hook>" into a log shared by the test.
class RecordingController : public platform::ui::ViewController {
public:
    RecordingController(QString name, std::shared_ptr<QStringList> log)
        : name_(std::move(name))
        , log_(std::move(log))
    {
        setTitle(name_);
    }

    int loads = 0;
    QSize lastTransitionSize;

    void viewWillTransitionToSize(const QSize& size) override
    {
        lastTransitionSize = size;
        ViewController::viewWillTransitionToSize(size);
    }

protected:
    void viewDidLoad() override { ++loads; }
    void viewWillAppear(bool) override { log("willAppear"); }
    void viewDidAppear(bool) override { log("didAppear"); }
    void viewWillDisappear(bool) override { log("willDisappear"); }
    void viewDidDisappear(bool) override { log("didDisappear"); }

private:
    void log(const char* hook) { log_->append(name_ + QLatin1Char(' ') + QLatin1String(hook)); }

    QString name_;
    std::shared_ptr<QStringList> log_;
};

} // namespace uikittest
