#pragma once

#include "api/VQAPIContextService.h"
#include "api/VQAPIOperation.h"

// The API service of the store API (context 3).
class VQStoreAPIService : public VQAPIContextService {
public:
    static VQStoreAPIService& sharedInstance()
    {
        static VQStoreAPIService instance;
        return instance;
    }
    // The request time-out of the pipeline's one client: it holds for every
    // later request of every context.
    static void setTimeout(double seconds) { VQAPIOperation::sharedInstance().setTimeout(seconds); }

private:
    VQStoreAPIService() : VQAPIContextService(3) {}
};
