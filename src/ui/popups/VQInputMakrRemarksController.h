#pragma once

#include "platform/uikit/ViewController.h"

#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace platform::ui {
class TextField;
}

// The small popup in which the cashier types an order's plate number (the
// number of the table card the customer takes; field `mark`) and remarks, or
// only one of them. The owner sets the mode, presets and callbacks before the
// view loads; the popup hands the texts as they stand to the OK callback and
// never closes itself: the owner shows it over a real-time blur and removes
// both. Main thread only.
class VQInputMakrRemarksController : public platform::ui::ViewController {
    Q_OBJECT
public:
    // Modes of inputMakrRemarksType.
    static constexpr qint64 MarkAndRemarks = 0;
    static constexpr qint64 MarkOnly = 1;
    static constexpr qint64 RemarksOnly = 2;

    using OkBlock = std::function<void(qint64 inputMakrRemarksType, const QString& mark, const QString& remarks)>;
    using CancelBlock = std::function<void()>;

    // Size of the view as laid out in its interface file, and its sections.
    static constexpr int DesignWidth = 460;
    static constexpr int TopHeight = 64;
    static constexpr int MarkHeight = 90;
    static constexpr int LineHeight = 1;
    static constexpr int RemarksHeight = 170;
    static constexpr int BottomHeight = 80;
    static constexpr int DesignHeight = TopHeight + MarkHeight + LineHeight + RemarksHeight + BottomHeight;

    explicit VQInputMakrRemarksController(QObject* parent = nullptr);
    ~VQInputMakrRemarksController() override;

    // Read when the view loads (the mode also by ok() and setFirstResponder()).
    qint64 inputMakrRemarksType = MarkAndRemarks;
    QString mark;
    QString remarks;
    OkBlock okBlock;
    CancelBlock cancelBlock;

    // Puts the keyboard focus into the plate field (modes 0 and 1) or the
    // remarks view (mode 2); nothing in any other mode.
    void setFirstResponder();
    // The OK button's action: the mode and both texts to okBlock.
    void ok();

    // Outlets (null before the view loads).
    QWidget* topView() const;
    QLabel* titleLabel() const;
    QPushButton* closeButton() const;
    QWidget* markView() const;
    QLabel* markTitleLabel() const;
    platform::ui::TextField* markTextField() const;
    QWidget* lineView() const;
    QWidget* remarksView() const;
    QLabel* remarksTitleLabel() const;
    QPlainTextEdit* remarksTextView() const;
    QWidget* bottomView() const;
    QPushButton* okButton() const;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void localizationString();
    void initBind();
    void initUI();
    void initData();

    QPointer<QWidget> topView_;
    QPointer<QLabel> titleLabel_;
    QPointer<QPushButton> closeButton_;
    QPointer<QWidget> markView_;
    QPointer<QLabel> markTitleLabel_;
    QPointer<platform::ui::TextField> markTextField_;
    QPointer<QWidget> lineView_;
    QPointer<QWidget> remarksView_;
    QPointer<QLabel> remarksTitleLabel_;
    QPointer<QPlainTextEdit> remarksTextView_;
    QPointer<QWidget> bottomView_;
    QPointer<QPushButton> okButton_;
};
