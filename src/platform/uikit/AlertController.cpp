#include "platform/uikit/AlertController.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/AlertPanel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace platform::ui {

namespace alertcontroller_detail {

// Dims the screen behind, centres the panel (or sets it at the bottom for an
// action sheet) and swallows taps beside it.
class AlertBackdrop : public QWidget {
public:
    AlertBackdrop(bool sheet, std::function<void(int key)> onKey)
        : sheet_(sheet)
        , onKey_(std::move(onKey))
    {
        setObjectName(QStringLiteral("AlertControllerView"));
        setFocusPolicy(Qt::StrongFocus);
    }

    QWidget* panel = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 90));
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        place();
    }
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        place();
        setFocus();
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (onKey_ && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return
                       || event->key() == Qt::Key_Enter)) {
            onKey_(event->key());
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    void place()
    {
        if (!panel)
            return;
        panel->adjustSize();
        const int x = std::max(0, (width() - panel->width()) / 2);
        const int y = sheet_ ? std::max(0, height() - panel->height() - 20)
                             : std::max(0, (height() - panel->height()) / 2);
        panel->move(x, y);
    }

    bool sheet_;
    std::function<void(int)> onKey_;
};

} // namespace alertcontroller_detail

AlertController::AlertController(const QString& title, const QString& message, Style style, QObject* parent)
    : ViewController(parent)
    , message_(message)
    , style_(style)
{
    platform::assertMainThread();
    setTitle(title);
}

AlertController::~AlertController() = default;

AlertController* AlertController::alertControllerWithTitle(const QString& title, const QString& message, Style style)
{
    platform::assertMainThread();
    return new AlertController(title, message, style);
}

AlertController::Style AlertController::preferredStyle() const
{
    platform::assertMainThread();
    return style_;
}

QString AlertController::message() const
{
    platform::assertMainThread();
    return message_;
}

void AlertController::addAction(const AlertAction& action)
{
    platform::assertMainThread();
    actions_.append(action);
}

QList<AlertAction> AlertController::actions() const
{
    platform::assertMainThread();
    return actions_;
}

AlertPanel* AlertController::panel() const
{
    platform::assertMainThread();
    return panel_;
}

void AlertController::loadView()
{
    auto* backdrop = new alertcontroller_detail::AlertBackdrop(style_ == Style::ActionSheet, [this](int key) {
        for (int i = 0; i < actions_.size(); ++i) {
            const bool cancel = actions_.at(i).style() == AlertAction::Style::Cancel;
            if ((key == Qt::Key_Escape) == cancel) {
                tapActionAtIndex(i);
                return;
            }
        }
    });
    panel_ = new AlertPanel(backdrop);
    backdrop->panel = panel_;
    panel_->setTitle(title());
    panel_->setMessage(message_);
    for (int i = 0; i < actions_.size(); ++i) {
        const AlertAction& action = actions_.at(i);
        const auto role = action.style() == AlertAction::Style::Cancel ? AlertPanel::ButtonRole::Cancel
            : action.style() == AlertAction::Style::Destructive        ? AlertPanel::ButtonRole::Destructive
                                                                       : AlertPanel::ButtonRole::Default;
        QPushButton* button = panel_->addButton(action.title(), role, i);
        button->setEnabled(action.isEnabled());
        connect(button, &QPushButton::clicked, this, [this, i] { tapActionAtIndex(i); });
    }
    panel_->layoutButtons();
    setView(backdrop);
}

void AlertController::tapActionAtIndex(int index)
{
    platform::assertMainThread();
    if (tapped_ || index < 0 || index >= actions_.size())
        return;
    tapped_ = true;
    const AlertAction action = actions_.at(index);
    auto run = [action] {
        if (action.handler())
            action.handler()(action);
    };
    if (!presentingViewController()) {
        run();
        return;
    }
    // The handler runs once the alert has gone.
    dismissViewController(true, run);
}

} // namespace platform::ui
