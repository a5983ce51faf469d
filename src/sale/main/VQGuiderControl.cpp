#include "sale/main/VQGuiderControl.h"

bool VQGuiderControl::useNewGuideData()
{
    return false;
}
