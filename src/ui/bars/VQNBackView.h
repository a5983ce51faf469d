#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;

// A back bar: a tap area and the title "返回"; a tap runs backBlock.
class VQNBackView : public QWidget {
    Q_OBJECT
public:
    explicit VQNBackView(QWidget* parent = nullptr);
    virtual void awakeFromNib();

    // Loads a back bar into the host's top-left corner (keeping its own size)
    // and gives it the callback. Nothing is added when it cannot be loaded.
    static void addBackViewToView(QWidget* host, std::function<void()> backBlock);

    QPointer<QAbstractButton> backButton;
    QPointer<QLabel> backTitleLabel;
    std::function<void()> backBlock;
};
