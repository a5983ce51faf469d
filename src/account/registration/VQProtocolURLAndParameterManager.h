#pragma once

#include <QString>

// The addresses of the policy pages the registration links.
class VQProtocolURLAndParameterManager {
public:
    // Kind 0: the service agreement; any other kind: the privacy policy. The
    // host is a setting (LEDRIX_POLICY_PAGE_HOST); while it is empty the
    // address is empty and nothing can load.
    static QString getProtocolURLAndParameter(int kind);

    VQProtocolURLAndParameterManager() = delete;
};
