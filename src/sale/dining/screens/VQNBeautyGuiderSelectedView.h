#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class VQGuiderCommission;

// The service staff panel of a beauty-edition cart line, in its least form
// until the guider screens land: a 36-point header (caption, "请选择", arrow)
// over one 28-point row per commission entry. It records what the cell hands
// it. Main thread only.
class VQNBeautyGuiderSelectedView : public QWidget {
    Q_OBJECT
public:
    explicit VQNBeautyGuiderSelectedView(QWidget* parent = nullptr);
    ~VQNBeautyGuiderSelectedView() override;

    virtual void awakeFromNib() {}
    void initBeautyGuiderSelectedView();
    // Keeps the entries and rebuilds the rows.
    void reloadTableViewWithGuiderDatas(const QList<std::shared_ptr<VQGuiderCommission>>& datas);
    // 0 and 2 show the header, 1 hides it (a single entry shows alone).
    void resetHeadViewWithState(int state);
    // The arrow image by name; an empty name shows none.
    void setHeaderViewArrowImageName(const QString& name);

    QPointer<QWidget> tableView;
    QPointer<QWidget> headerView;
    QPointer<QLabel> guiderTitleLabel;
    QPointer<QLabel> selectTitleLabel;
    QPointer<QLabel> headerViewArrowImg;
    QPointer<QPushButton> headerButton;
    std::function<void()> guiderShowStateBlock;

    QList<std::shared_ptr<VQGuiderCommission>> guiderDatas() const { return datas_; }
    int headState() const { return state_; }
    QString headerViewArrowImageName() const { return arrowName_; }
    // The rows shown, one label each: "name(job number)".
    QList<QLabel*> rowLabels() const { return rows_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    QList<std::shared_ptr<VQGuiderCommission>> datas_;
    QList<QLabel*> rows_;
    QString arrowName_;
    int state_ = 0;
};
