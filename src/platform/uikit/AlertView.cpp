#include "platform/uikit/AlertView.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/AlertPanel.h"
#include "platform/uikit/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace platform::ui {

AlertView::AlertView(const QString& title, const QString& message, const QString& cancelButtonTitle,
                     const QStringList& otherButtonTitles, QWidget* parent)
    : QWidget(parent)
    , panel_(new AlertPanel(this))
    , title_(title)
    , message_(message)
{
    platform::assertMainThread();
    setObjectName(QStringLiteral("AlertView"));
    hide();
    panel_->setTitle(title);
    panel_->setMessage(message);
    if (!cancelButtonTitle.isEmpty()) {
        cancelIndex_ = 0;
        buttonTitles_.append(cancelButtonTitle);
    }
    for (const QString& other : otherButtonTitles)
        buttonTitles_.append(other);
}

AlertView::~AlertView() = default;

QString AlertView::title() const
{
    platform::assertMainThread();
    return title_;
}

QString AlertView::message() const
{
    platform::assertMainThread();
    return message_;
}

AlertView::Style AlertView::alertViewStyle() const
{
    platform::assertMainThread();
    return style_;
}

void AlertView::setAlertViewStyle(Style style)
{
    platform::assertMainThread();
    if (style == style_)
        return;
    style_ = style;
    panel_->removeTextFields();
    switch (style) {
    case Style::Default:
        break;
    case Style::SecureTextInput:
        panel_->addTextField(QString(), true);
        break;
    case Style::PlainTextInput:
        panel_->addTextField(QString(), false);
        break;
    case Style::LoginAndPasswordInput:
        panel_->addTextField(QString(), false);
        panel_->addTextField(QString(), true);
        break;
    }
}

QLineEdit* AlertView::textFieldAtIndex(int index) const
{
    platform::assertMainThread();
    const QList<QLineEdit*> fields = panel_->textFields();
    return index >= 0 && index < fields.size() ? fields.at(index) : nullptr;
}

qint64 AlertView::addButtonWithTitle(const QString& title)
{
    platform::assertMainThread();
    buttonTitles_.append(title);
    return buttonTitles_.size() - 1;
}

qint64 AlertView::numberOfButtons() const
{
    platform::assertMainThread();
    return buttonTitles_.size();
}

QString AlertView::buttonTitleAtIndex(qint64 index) const
{
    platform::assertMainThread();
    return index >= 0 && index < buttonTitles_.size() ? buttonTitles_.at(index) : QString();
}

qint64 AlertView::cancelButtonIndex() const
{
    platform::assertMainThread();
    return cancelIndex_;
}

void AlertView::setDidDismissHandler(DismissHandler handler)
{
    platform::assertMainThread();
    handler_ = std::move(handler);
}

AlertPanel* AlertView::panel() const
{
    platform::assertMainThread();
    return panel_;
}

bool AlertView::isPresented() const
{
    platform::assertMainThread();
    return presented_ && !dismissed_;
}

void AlertView::present()
{
    platform::assertMainThread();
    if (presented_)
        return;
    presented_ = true;
    for (qint64 i = 0; i < buttonTitles_.size(); ++i) {
        const auto role = i == cancelIndex_ ? AlertPanel::ButtonRole::Cancel : AlertPanel::ButtonRole::Default;
        QPushButton* button = panel_->addButton(buttonTitles_.at(i), role, i);
        connect(button, &QPushButton::clicked, this, [this, i] { dismissWithClickedButtonIndex(i); });
    }
    panel_->layoutButtons();

    QWidget* host = Window::presentingWindow();
    if (!host) {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        panel_->adjustSize();
        resize(panel_->size());
        show();
    } else if (auto* window = qobject_cast<Window*>(host)) {
        window->addOverlayView(this, true);
    } else {
        setParent(host);
        setGeometry(host->rect());
        host->installEventFilter(this);
        show();
        raise();
    }
    placePanel();
    activateWindow();
    if (QLineEdit* field = textFieldAtIndex(0))
        field->setFocus();
    else
        setFocus();
}

void AlertView::dismissWithClickedButtonIndex(qint64 index)
{
    platform::assertMainThread();
    if (dismissed_)
        return;
    dismissed_ = true;
    QPointer<AlertView> self(this);
    Q_EMIT clickedButtonAtIndex(index);
    if (!self)
        return;
    hide();
    // The handler runs once the alert has gone, and may still read its fields.
    if (DismissHandler handler = std::move(handler_))
        handler(this, index);
    if (!self)
        return;
    Q_EMIT didDismissWithButtonIndex(index);
    if (!self)
        return;
    // No typed secret outlives the alert in a widget.
    for (QLineEdit* field : panel_->textFields())
        field->clear();
    deleteLater();
}

void AlertView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && cancelIndex_ >= 0) {
        dismissWithClickedButtonIndex(cancelIndex_);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const qint64 last = buttonTitles_.size() - 1;
        if (last >= 0 && last != cancelIndex_) {
            dismissWithClickedButtonIndex(last);
            return;
        }
        if (last == 0) {
            dismissWithClickedButtonIndex(0);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void AlertView::mousePressEvent(QMouseEvent* event)
{
    // Taps on the dimmed area go nowhere.
    event->accept();
}

void AlertView::paintEvent(QPaintEvent*)
{
    if (isWindow())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 90));
}

void AlertView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePanel();
}

bool AlertView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == parentWidget())
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void AlertView::placePanel()
{
    panel_->adjustSize();
    if (isWindow()) {
        panel_->move(0, 0);
        return;
    }
    panel_->move(std::max(0, (width() - panel_->width()) / 2), std::max(0, (height() - panel_->height()) / 2));
}

} // namespace platform::ui
