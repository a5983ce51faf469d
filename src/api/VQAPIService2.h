#pragma once

#include "api/VQAPIContextService.h"
#include "api/VQAPIOperation.h"

// The API service of the cloud's second API (sync, orders) (context 2).
class VQAPIService2 : public VQAPIContextService {
public:
    static VQAPIService2& sharedInstance()
    {
        static VQAPIService2 instance;
        return instance;
    }

private:
    VQAPIService2() : VQAPIContextService(2) {}
};
