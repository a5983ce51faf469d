#pragma once

#include "core/database/VQObject.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
class WELTableView;
namespace platform::ui {
struct IndexPath;
}

// A first-level entry that stands for a group of second-level entries (the
// categories under one parent).
class VQNGeneralSelectionGroup : public VQObject {
public:
    QList<std::shared_ptr<VQObject>> items;
};

// A popup to pick one object from a list: one level matched by uid (type 0),
// two levels matched by uid (type 1: a group entry opens a second list), or
// one level matched by name (any other type). It marks the object chosen
// before, keeps the last tapped entry as the pending choice, and hands it to
// okBlock on confirm. It never closes itself.
class VQNGeneralSelectionView : public QWidget {
    Q_OBJECT
public:
    using Datas = QList<std::shared_ptr<VQObject>>;

    explicit VQNGeneralSelectionView(QWidget* parent = nullptr);
    virtual void awakeFromNib();

    void initWithDatas(const Datas& datas, const std::shared_ptr<VQObject>& data, std::int64_t type,
                       std::function<void()> cancelBlock,
                       std::function<void(std::shared_ptr<VQObject>)> okBlock);
    void initUI();
    void localizationString();
    void initTableUI();
    void initBind();
    void processDataSelected(const std::shared_ptr<VQObject>& selected);
    void processSecondDataSelected(const std::shared_ptr<VQObject>& selected);
    void didSelectRow(const platform::ui::IndexPath& path);
    void back();
    void cancel();
    void ok();

    QPointer<QLabel> titleLabel;
    QPointer<QWidget> backView;
    QPointer<QAbstractButton> backButton;
    QPointer<QLabel> backTitleLabel;
    QPointer<QAbstractButton> closeButton;
    QPointer<QAbstractButton> cancelButton;
    QPointer<QAbstractButton> okButton;

    QPointer<WELTableView> tableView;
    std::int64_t type = 0;
    Datas datas;
    Datas secondDatas;
    std::shared_ptr<VQObject> selectedObj;
    std::shared_ptr<VQObject> obj;
    bool isSecond = false;
    std::function<void()> cancelBlock;
    std::function<void(std::shared_ptr<VQObject>)> okBlock;
    std::function<QString(std::shared_ptr<VQNGeneralSelectionGroup>)> getSecondTitleBlock;

private:
    void showModels(const Datas& models);
};
