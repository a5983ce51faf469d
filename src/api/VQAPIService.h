#pragma once

#include "api/VQAPIContextService.h"
#include "api/VQAPIOperation.h"

// The API service of the cloud's main API (context 1).
class VQAPIService : public VQAPIContextService {
public:
    static VQAPIService& sharedInstance()
    {
        static VQAPIService instance;
        return instance;
    }

private:
    VQAPIService() : VQAPIContextService(1) {}
};
