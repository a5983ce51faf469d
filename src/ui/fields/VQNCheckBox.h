#pragma once

#include "core/screens/VQView.h"
#include "platform/uikit/CheckBox.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class QLabel;

namespace platform::ui {
class Control;
}

// A titled check box: a 24-point box at the left, the title to its right and a
// transparent control over the whole view, so that a tap anywhere toggles the
// box (with its bounce animation) and reports the new state. Load it with
// VQViewManager::loadViewOfClass<VQNCheckBox>() and configure it with
// initCheckBoxWithFrame().
class VQNCheckBox : public VQView, public platform::ui::CheckBoxDelegate {
    Q_OBJECT
public:
    using DidTapCheckBoxBlock = std::function<void(bool on)>;

    // Builds the interface file's content; use loadViewOfClass().
    explicit VQNCheckBox(QWidget* parent = nullptr);
    ~VQNCheckBox() override;

    // After the file is loaded: the title shrinks to fit its width.
    virtual void awakeFromNib();

    // Stores the seven values in this order, then lays out the view and binds
    // the tap.
    void initCheckBoxWithFrame(const QRect& frame, const QString& title, const QColor& titleColor,
                               const QColor& backgroundColor, const QColor& borderColor, bool defaultOn,
                               DidTapCheckBoxBlock didTapCheckBoxBlock);

    // Sets the state without animation and without a report.
    void setCheckBoxOn(bool on);

    // A tap that reached the box itself (not through the covering control):
    // reports the box's state.
    void didTapCheckBox(platform::ui::CheckBox* checkBox) override;

    // Outlets.
    platform::ui::Control* checkBoxControl() const;
    platform::ui::CheckBox* checkBox() const;
    QLabel* checkBoxTitleLabel() const;

    QRect checkBoxFrame() const;
    void setCheckBoxFrame(const QRect& frame);
    QString checkBoxTitle() const;
    void setCheckBoxTitle(const QString& title);
    QColor checkBoxTitleColor() const;
    void setCheckBoxTitleColor(const QColor& color);
    QColor checkBoxBackgroundColor() const;
    void setCheckBoxBackgroundColor(const QColor& color);
    QColor checkBoxBorderColor() const;
    void setCheckBoxBorderColor(const QColor& color);
    bool defaultOn() const;
    void setDefaultOn(bool on);
    DidTapCheckBoxBlock didTapCheckBoxBlock() const;
    void setDidTapCheckBoxBlock(DidTapCheckBoxBlock block);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initData();
    void initBind();
    void configCheckBox();
    void layoutCustomUI();

    QPointer<platform::ui::Control> checkBoxControl_;
    QPointer<platform::ui::CheckBox> checkBox_;
    QPointer<QLabel> checkBoxTitleLabel_;

    QRect checkBoxFrame_;
    QString checkBoxTitle_;
    QColor checkBoxTitleColor_;
    QColor checkBoxBackgroundColor_;
    QColor checkBoxBorderColor_;
    bool defaultOn_ = false;
    DidTapCheckBoxBlock didTapCheckBoxBlock_;
    int tapAction_ = 0;
};
