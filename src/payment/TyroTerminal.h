#pragma once

#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// The Tyro card terminal beside the cash desk, as the pay screen reaches it.
// The terminal support installs one at start; with none installed the pay
// screen tells the cashier that no terminal is set up.
class TyroTerminal {
public:
    struct Outcome {
        enum class Kind { Approved, Declined, Cancelled };
        Kind kind = Kind::Declined;
        // The terminal's own text, shown on a refusal or cancellation.
        QString message;
    };
    using Answer = std::function<void(const Outcome&)>;

    virtual ~TyroTerminal() = default;
    // Asks for one purchase; the answer may come on any thread, once.
    virtual void purchase(const platform::Decimal& amount, std::int64_t orderUid, Answer answer) = 0;

    // Seconds the pay screen waits for an answer before it gives up.
    static constexpr double kAnswerTimeoutSeconds = 180;

    // What is installed, or nullptr. Thread-safe.
    static std::shared_ptr<TyroTerminal> current();
    static void install(std::shared_ptr<TyroTerminal> terminal);
};
