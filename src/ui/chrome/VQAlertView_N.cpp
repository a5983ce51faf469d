#include "ui/chrome/VQAlertView_N.h"

VQAlertView_N::~VQAlertView_N() = default;

std::any VQAlertView_N::userData() const
{
    return userData_;
}

void VQAlertView_N::setUserData(std::any data)
{
    userData_ = std::move(data);
}
