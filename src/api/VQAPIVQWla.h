#pragma once

#include "api/VQAPIContextService.h"
#include "api/VQAPIOperation.h"

// The API service of the partner card platform (context 6).
class VQAPIVQWla : public VQAPIContextService {
public:
    static VQAPIVQWla& sharedInstance()
    {
        static VQAPIVQWla instance;
        return instance;
    }

private:
    VQAPIVQWla() : VQAPIContextService(6) {}
};
