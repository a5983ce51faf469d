#pragma once

#include "api/VQUpdateAddressOpener.h"

#include <QStringList>
#include <QUrl>

#include <mutex>

namespace testsupport {

class StandinCloud;

// Points every cloud address of the application at the stand-in (and the API
// key at the one it checks), with no dispatch answer or token remembered.
void useStandinCloud(const StandinCloud& cloud);
// Back to the built-in addresses, nothing remembered.
void forgetStandinCloud();

// Remembers the addresses the update prompt opened.
class RecordingUpdateOpener final : public VQUpdateAddressOpener {
public:
    void openUpdateAddress(const QUrl& url) override
    {
        std::lock_guard lock(mutex_);
        opened_ << url.toString();
    }
    QStringList opened() const
    {
        std::lock_guard lock(mutex_);
        return opened_;
    }

private:
    mutable std::mutex mutex_;
    QStringList opened_;
};

} // namespace testsupport
