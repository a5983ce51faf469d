#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// A reminder card: a title, a message and two buttons. The OK button ("立即处理")
// shows only when an OK action is given; the view never removes itself, its
// owner does that in the actions. Loaded from the interface file named after
// the class.
class VQNMessageRemindingView : public QWidget {
    Q_OBJECT
public:
    explicit VQNMessageRemindingView(QWidget* parent = nullptr);
    ~VQNMessageRemindingView() override;

    // A null title shows the default title "消息提醒".
    void showTitle(const QString& title, const QString& detailTitle, std::function<void()> okBlock,
                   std::function<void()> cancelBlock);

    QLabel* titleLabel() const;
    QLabel* detailLabel() const;
    QPushButton* okButton() const;
    QPushButton* cancelButton() const;

private:
    QLabel* titleLabel_ = nullptr;
    QLabel* detailLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    std::function<void()> okBlock_;
    std::function<void()> cancelBlock_;
};
