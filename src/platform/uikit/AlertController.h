#pragma once

#include "platform/uikit/AlertAction.h"
#include "platform/uikit/ViewController.h"

#include <QList>

namespace platform::ui {

class AlertPanel;

// The modern alert: a view controller with a title, a message and actions,
// presented over the screen that shows it (presentViewController). A tapped
// action dismisses the alert and then runs the action's handler. Its view
// dims what lies behind and takes no other input. Main thread only.
class AlertController : public ViewController {
    Q_OBJECT
public:
    // Fixed numbers.
    enum class Style { ActionSheet = 0, Alert = 1 };

    AlertController(const QString& title, const QString& message, Style style, QObject* parent = nullptr);
    ~AlertController() override;

    static AlertController* alertControllerWithTitle(const QString& title, const QString& message, Style style);

    Style preferredStyle() const;
    QString message() const;
    // Actions appear in the order they were added; add them before presenting.
    void addAction(const AlertAction& action);
    QList<AlertAction> actions() const;

    AlertPanel* panel() const;

    // As if the action at the index had been tapped.
    void tapActionAtIndex(int index);

protected:
    void loadView() override;

private:
    QString message_;
    Style style_;
    QList<AlertAction> actions_;
    AlertPanel* panel_ = nullptr;
    bool tapped_ = false;
};

} // namespace platform::ui
