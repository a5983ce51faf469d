#pragma once

#include "ui/base/VQNTableViewCell.h"

#include <QPointer>
#include <QString>

#include <memory>

class QLabel;
class VQObject;
namespace platform::ui {
class ImageView;
}

// A row of the selection popup: the entry's name and a state image (a group
// shows "n_go_into.png", others the chosen or not-chosen mark). Built on the
// list cell base so that the one-cell-class table configures it.
class VQNGeneralSelectionCell : public VQNTableViewCell {
    Q_OBJECT
public:
    explicit VQNGeneralSelectionCell(QWidget* parent = nullptr);
    // The row's hairline: black at 10 %.
    using VQNTableViewCell::setSeparatorColor;
    void setSeparatorColor(const QColor& color) override;

    void configureCellWithModel(const std::shared_ptr<VQObject>& model) override;
    void setSelected(bool selected, bool animated) override;
    void processStatusImageWithObj(const std::shared_ptr<VQObject>& entry, bool selected);
    static QString getSelectedWithSelected(bool selected);
    // The image name the state image shows now.
    QString stateImageName() const { return stateImageName_; }

    QPointer<QLabel> nameLabel;
    QPointer<platform::ui::ImageView> stateImageView;
    std::shared_ptr<VQObject> obj;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString stateImageName_;
};
