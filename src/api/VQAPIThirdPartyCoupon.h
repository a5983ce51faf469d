#pragma once

#include "api/VQAPIContextService.h"
#include "api/VQAPIOperation.h"

// The API service of the partner coupon platform (context 7).
class VQAPIThirdPartyCoupon : public VQAPIContextService {
public:
    static VQAPIThirdPartyCoupon& sharedInstance()
    {
        static VQAPIThirdPartyCoupon instance;
        return instance;
    }

private:
    VQAPIThirdPartyCoupon() : VQAPIContextService(7) {}
};
