#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class VQGuider;

// The picker of one guider, loaded from its interface file. As far as the
// pay screen uses it: it starts with the given guider chosen; its close runs
// the cancel callback and OK hands back the chosen guider (the given one when
// none was picked). The list of guiders to pick from comes with the guider
// screens. Main thread only.
class VQNSelectGuiderView : public QWidget {
    Q_OBJECT
public:
    using CancelBlock = std::function<void()>;
    using OkBlock = std::function<void(const std::shared_ptr<VQGuider>& guider)>;

    static constexpr int Width = 500;
    static constexpr int Height = 400;

    explicit VQNSelectGuiderView(QWidget* parent = nullptr);
    ~VQNSelectGuiderView() override;

    void initWithCancelBlock(CancelBlock cancel, OkBlock ok, std::shared_ptr<VQGuider> guider);
    void awakeFromNib() {}

    std::shared_ptr<VQGuider> selectedGuider;
    CancelBlock cancelBlock;
    OkBlock okBlock;

    QPointer<QLabel> titleLabel;
    QPointer<QLabel> guiderLabel;
    QPointer<QPushButton> closeButton;
    QPointer<QPushButton> okButton;
};
