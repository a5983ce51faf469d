#pragma once

#include <QString>

#include <memory>

namespace testsupport {

// The running test fails on any warning or critical message from our own
// logging categories ("ledrix.*"), which include a block's exception that a
// queue swallowed, unless an ExpectedLog in scope allows it. Installed by the
// test main.
void installLogGuard();
// After the last test: a late message (a delayed block firing as the program
// ends) is printed, not charged to a test that no longer exists.
void uninstallLogGuard();

// Allows warning and critical messages whose category starts with `category`
// and whose text contains `text` (any text when empty) while it lives. With
// `required`, the test also fails when no such message came.
class ExpectedLog {
public:
    explicit ExpectedLog(QString category, QString text = {}, bool required = false);
    ~ExpectedLog();
    ExpectedLog(const ExpectedLog&) = delete;
    ExpectedLog& operator=(const ExpectedLog&) = delete;

    // How many messages it has allowed so far.
    int count() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace testsupport
