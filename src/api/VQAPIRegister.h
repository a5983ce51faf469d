#pragma once

#include "api/VQAPIContextService.h"
#include "api/VQAPIOperation.h"

// The API service of registration (context 5).
class VQAPIRegister : public VQAPIContextService {
public:
    static VQAPIRegister& sharedInstance()
    {
        static VQAPIRegister instance;
        return instance;
    }

private:
    VQAPIRegister() : VQAPIContextService(5) {}
};
