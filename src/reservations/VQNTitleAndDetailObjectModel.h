#pragma once

#include "staff/VQGuider.h"
#include "core/models/VQNCellData.h"

#include <QString>
#include <memory>

// A titled form row whose value is a chosen staff member (or none).
class VQNTitleAndDetailObjectModel : public VQNCellData {
public:
    QString customTitle;
    std::shared_ptr<VQGuider> obj;
};
