#include "staff/VQGuider.h"

std::shared_ptr<VQGuider> VQGuider::copy() const
{
    auto result = std::make_shared<VQGuider>(*this);
    result->isWorking = false;
    return result;
}
