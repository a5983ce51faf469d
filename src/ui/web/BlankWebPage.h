#pragma once

#include "ui/web/WebPage.h"

#include <QPointer>
#include <QWidget>

// The page of a build without a web engine: an empty, transparent area that
// loads nothing.
class BlankWebPage final : public WebPage {
public:
    BlankWebPage();
    ~BlankWebPage() override;

    QWidget* view() override;
    void loadURL(const QUrl& url) override;

private:
    QPointer<QWidget> view_;
};
