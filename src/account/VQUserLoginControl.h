#pragma once

#include <QString>

#include <functional>

// The prompts that ask for the store account again when the cloud says the
// session is no longer valid. They return at once; the prompt shows on the
// main thread and its blocks run there. Either block may be empty.
class VQUserLoginControl {
public:
    // Account name and password (hidden); ok gets them as typed.
    static void popupInputAccountInfoAlertViewWithMessage(
        const QString& message, std::function<void(const QString& account, const QString& password)> okBlock,
        std::function<void()> cancelBlock);
    // Account name, job number and password (only the password hidden); ok
    // gets the three as typed, in that order.
    static void popupInputAccountAndJobAccountAlertViewWithMessage(
        const QString& message,
        std::function<void(const QString& account, const QString& jobNumber, const QString& password)> okBlock,
        std::function<void()> cancelBlock);
};
