#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class VQCashier;

// Whether the signed-in cashier may take a guarded action, and the prompts
// that let a colleague holding the right grant it on the spot. Every check
// reads the cashier's rows anew (a change from the back office counts at
// once). Called on the main thread; the prompts return at once and run their
// blocks later, on the main thread. Nobody signed in holds nothing and passes
// no check, in either sense.
class VQCashierAuthControl {
public:
    // The cashier in whose name the action goes ahead.
    using CashierBlock = std::function<void(std::shared_ptr<const VQCashier> cashier)>;

    // The alert style of the override prompt: job number, then a masked password.
    static constexpr int kLoginAndPasswordInput = 3;

    static bool hasCashierAuthWithAuthID(std::int64_t authID);
    static bool hasCashierAuthWithAuthID(std::int64_t authID, std::int64_t cashierUid);
    // Not holding the right. For the signed-in cashier this is the forbid-sense
    // test, so with nobody signed in it is false as well.
    static bool hasNoneCashierAuthWithAuthID(std::int64_t authID);
    static bool hasNoneCashierAuthWithAuthID(std::int64_t authID, std::int64_t cashierUid);
    // The cashier has no row for the right.
    static bool hasNullCashierAuthWithAuthID(std::int64_t authID, std::int64_t cashierUid);
    // The localised display name; the empty text for a right without one.
    static QString getAuthNameWithAuthID(std::int64_t authID);

    // Lets the action go ahead: at once when the signed-in cashier passes
    // (permit sense: holds the right; forbid sense: does not), else after the
    // alert "您没有权限…" and the override prompt. "取消" calls cancelBlock.
    // Either block may be empty.
    static void verifyCashierAuthWithAuthID(std::int64_t authID, bool isForbid, CashierBlock completionBlock,
                                            std::function<void()> cancelBlock);
    // With isNullAvailable, a signed-in cashier who has no row for the right
    // passes at once (rights the back office added later); nobody signed in is
    // asked for a cashier with the right as above.
    static void verifyCashierAuthWithAuthID(std::int64_t authID, bool isForbid, bool isNullAvailable,
                                            CashierBlock completionBlock, std::function<void()> cancelBlock);
    // One pass of the override prompt (job number and password); a cashier not
    // found, a wrong password or a cashier who does not pass shows it again
    // with the reason, until a cashier passes or "取消" is tapped.
    static void showNoticeWithAuthID(std::int64_t authID, bool isForbid, const QString& message, int alertViewStyle,
                                     CashierBlock complete, std::function<void()> cancelBlock);
    // The back-office prompt: runs complete once a cashier with the back-office
    // flag signs in through it; "取消" does nothing.
    static void popupSettingAlertViewWithMessage(const QString& message, std::function<void()> complete);
    // Asks for confirmation, then runs the back-office prompt.
    static void processPushSettingWithComplete(std::function<void()> complete);
};
