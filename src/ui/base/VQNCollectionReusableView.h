#pragma once

#include "platform/uikit/CollectionReusableView.h"

#include <memory>

class VQObject;

// Base of the section headers of the grids; the collection wrapper hands it
// its section object.
class VQNCollectionReusableView : public platform::ui::CollectionReusableView {
    Q_OBJECT
public:
    explicit VQNCollectionReusableView(QWidget* parent = nullptr);
    ~VQNCollectionReusableView() override;

    // Empty here; headers show their section (a tag group's name, say).
    virtual void refreshHeaderView(const std::shared_ptr<VQObject>& section, qint64 selectedIndex);
};
