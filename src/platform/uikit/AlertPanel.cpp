#include "platform/uikit/AlertPanel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace platform::ui {

AlertPanel::AlertPanel(QWidget* parent)
    : QFrame(parent)
    , layout_(new QVBoxLayout(this))
    , title_(new QLabel)
    , message_(new QLabel)
    , fields_(new QVBoxLayout)
{
    setObjectName(QStringLiteral("AlertPanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setMinimumWidth(270);
    setMaximumWidth(420);
    title_->setObjectName(QStringLiteral("AlertTitle"));
    message_->setObjectName(QStringLiteral("AlertMessage"));
    for (QLabel* label : {title_, message_}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
        label->hide();
        layout_->addWidget(label);
    }
    QFont font = title_->font();
    font.setBold(true);
    title_->setFont(font);
    layout_->addLayout(fields_);
}

void AlertPanel::setTitle(const QString& title)
{
    title_->setText(title);
    title_->setVisible(!title.isEmpty());
}

void AlertPanel::setMessage(const QString& message)
{
    message_->setText(message);
    message_->setVisible(!message.isEmpty());
}

QLineEdit* AlertPanel::addTextField(const QString& placeholder, bool secure)
{
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("AlertTextField"));
    field->setPlaceholderText(placeholder);
    if (secure) {
        field->setEchoMode(QLineEdit::Password);
        field->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhHiddenText);
    }
    fields_->addWidget(field);
    textFields_.append(field);
    return field;
}

QList<QLineEdit*> AlertPanel::textFields() const
{
    return textFields_;
}

void AlertPanel::removeTextFields()
{
    qDeleteAll(textFields_);
    textFields_.clear();
}

QPushButton* AlertPanel::addButton(const QString& title, ButtonRole role, qint64 index)
{
    auto* button = new QPushButton(title, this);
    button->setObjectName(QStringLiteral("AlertButton"));
    button->setProperty("buttonIndex", index);
    static const char* const roles[] = {"default", "cancel", "destructive"};
    button->setProperty("alertRole", roles[static_cast<int>(role)]);
    if (role == ButtonRole::Cancel) {
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
    }
    button->setAutoDefault(false);
    buttons_.append(button);
    return button;
}

QList<QPushButton*> AlertPanel::buttons() const
{
    return buttons_;
}

void AlertPanel::layoutButtons()
{
    if (buttonRow_) {
        layout_->removeItem(buttonRow_);
        delete buttonRow_;
    }
    buttonRow_ = buttons_.size() == 2 ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                      : static_cast<QBoxLayout*>(new QVBoxLayout);
    for (QPushButton* button : std::as_const(buttons_))
        buttonRow_->addWidget(button);
    layout_->addLayout(buttonRow_);
}

} // namespace platform::ui
