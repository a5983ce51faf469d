#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QPushButton;

// A header row of text tabs, 100 points each, with a red bar under the chosen
// tab and a grey base line. The tab is chosen on touch-down: the bar moves
// under it and its index is reported at once. No chosen tab is kept: the bar's
// place is the only record of the last touch.
class VQSelectHeadView : public QWidget {
    Q_OBJECT
public:
    static constexpr int TagBase = 1000;

    // initWithTitleList:clickBlock:
    VQSelectHeadView(const QStringList& titleList, std::function<void(int index)> clickBlock,
                     QWidget* parent = nullptr);
    ~VQSelectHeadView() override;

    QStringList titleList;
    std::function<void(int index)> cilckBlock;
    QWidget* lineView = nullptr;
    QWidget* bottomLineView = nullptr;

    void initUI();
    void action(QPushButton* button);

    // The tab of the given index (tag 1000 + index), or null.
    QPushButton* tabButton(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutLines();

    int chosen_ = -1; // -1 until the first touch: the short bar under the first tab
};
