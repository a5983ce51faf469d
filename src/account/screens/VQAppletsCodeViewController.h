#pragma once

#include "platform/uikit/ViewController.h"

#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;

// The small popup of the customer-service code: the code picture, a title,
// the hotline and a close control. It never removes itself: the close
// control runs cancelBlock, and the screen that opened it takes it away.
// The title, the hotline number and the picture are deployment settings.
class VQAppletsCodeViewController : public platform::ui::ViewController {
    Q_OBJECT
public:
    explicit VQAppletsCodeViewController(QObject* parent = nullptr);
    ~VQAppletsCodeViewController() override;

    std::function<void()> cancelBlock;

    void initUI();
    // Runs cancelBlock when there is one.
    void closeAction();

    QPointer<QLabel> codeImageView;
    QPointer<QLabel> titleLabel;
    QPointer<QLabel> phoneNumberLabel;
    QPointer<QPushButton> closeButton;

protected:
    void loadView() override;
    void viewDidLoad() override;
};
