#pragma once

#include "api/VQAPIContextService.h"
#include "api/VQAPIOperation.h"

// The API service of the pay API (context 4).
class VQPayAPIService : public VQAPIContextService {
public:
    static VQPayAPIService& sharedInstance()
    {
        static VQPayAPIService instance;
        return instance;
    }
    // The request time-out of the pipeline's one client: it holds for every
    // later request of every context.
    static void setTimeout(double seconds) { VQAPIOperation::sharedInstance().setTimeout(seconds); }

private:
    VQPayAPIService() : VQAPIContextService(4) {}
};
