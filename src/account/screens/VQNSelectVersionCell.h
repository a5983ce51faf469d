#pragma once

#include "account/VQNTradeVersionControl.h"
#include "ui/base/VQNCollectionViewCell.h"

#include <QPointer>

#include <memory>

class QLabel;
class QPushButton;

// One edition tile: its picture as a button (a tap chooses the tile), its
// title and description. Without a picture the button is hidden and the
// title moves up.
class VQNSelectVersionCell : public VQNCollectionViewCell {
    Q_OBJECT
public:
    static constexpr int TitleOffsetWithImage = 112;
    static constexpr int TitleOffsetWithoutImage = 75;

    explicit VQNSelectVersionCell(QWidget* parent = nullptr);
    ~VQNSelectVersionCell() override;

    void awakeFromNib() override;
    void refreshUI(const std::shared_ptr<VQObject>& model, qint64 selectedIndex) override;

    std::shared_ptr<VQNSelectVersionModel> model;
    QPointer<QPushButton> versionImageButton;
    QPointer<QLabel> versionTitleLabel;
    QPointer<QLabel> versionDescLabel;
    int titleLayoutConstraint = TitleOffsetWithoutImage;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initBind();
    void place();
};
