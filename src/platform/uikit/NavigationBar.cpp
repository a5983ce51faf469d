#include "platform/uikit/NavigationBar.h"

#include <QLabel>
#include <QToolButton>

namespace platform::ui {

NavigationBar::NavigationBar(QWidget* parent)
    : QWidget(parent)
    , titleLabel_(new QLabel(this))
    , backButton_(new QToolButton(this))
{
    setObjectName(QStringLiteral("NavigationBar"));
    setAttribute(Qt::WA_StyledBackground);
    titleLabel_->setObjectName(QStringLiteral("NavigationBarTitle"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    backButton_->setObjectName(QStringLiteral("NavigationBarBackButton"));
    backButton_->setAutoRaise(true);
    backButton_->hide();
    setAttribute(Qt::WA_TranslucentBackground, translucent_);
    connect(backButton_, &QToolButton::clicked, this, &NavigationBar::backButtonClicked);
    resize(sizeHint());
    layoutContents();
}

NavigationBar::~NavigationBar() = default;

bool NavigationBar::isTranslucent() const
{
    return translucent_;
}

void NavigationBar::setTranslucent(bool translucent)
{
    if (translucent == translucent_)
        return;
    translucent_ = translucent;
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    Q_EMIT translucentChanged(translucent);
}

QString NavigationBar::title() const
{
    return titleLabel_->text();
}

void NavigationBar::setTitle(const QString& title)
{
    titleLabel_->setText(title);
}

QString NavigationBar::backTitle() const
{
    return backButton_->text();
}

void NavigationBar::setBackTitle(const QString& title)
{
    backButton_->setText(title);
    layoutContents();
}

bool NavigationBar::isBackButtonVisible() const
{
    return !backButton_->isHidden();
}

void NavigationBar::setBackButtonVisible(bool visible)
{
    backButton_->setVisible(visible);
}

QToolButton* NavigationBar::backButton() const
{
    return backButton_;
}

QSize NavigationBar::sizeHint() const
{
    return {320, Height};
}

void NavigationBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutContents();
}

void NavigationBar::layoutContents()
{
    const int h = height();
    const int backWidth = qMax(backButton_->sizeHint().width(), 64);
    backButton_->setGeometry(8, 0, backWidth, h);
    // The title stays centred whatever the back button's width.
    const int side = backWidth + 16;
    titleLabel_->setGeometry(side, 0, qMax(0, width() - 2 * side), h);
}

} // namespace platform::ui
