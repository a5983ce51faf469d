#include "payment/TyroTerminal.h"

#include <mutex>
#include <utility>

namespace {

std::mutex& guard()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<TyroTerminal>& installed()
{
    static std::shared_ptr<TyroTerminal> terminal;
    return terminal;
}

} // namespace

std::shared_ptr<TyroTerminal> TyroTerminal::current()
{
    std::lock_guard lock(guard());
    return installed();
}

void TyroTerminal::install(std::shared_ptr<TyroTerminal> terminal)
{
    std::lock_guard lock(guard());
    installed() = std::move(terminal);
}
