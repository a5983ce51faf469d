#include "ui/web/BlankWebPage.h"

BlankWebPage::BlankWebPage()
    : view_(new QWidget)
{
    view_->setObjectName(QStringLiteral("WebPageView"));
}

BlankWebPage::~BlankWebPage()
{
    // A view nobody adopted is ours to delete.
    if (view_ && !view_->parent())
        delete view_.data();
}

QWidget* BlankWebPage::view()
{
    return view_;
}

void BlankWebPage::loadURL(const QUrl&)
{
}
