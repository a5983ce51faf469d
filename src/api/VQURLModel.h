#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>

// One row of an account's area configuration: which host serves one API
// path (or, with "common", every other path) of one context.
class VQURLModel {
public:
    std::optional<std::int64_t> areaid;
    QString contextpath; // null when absent
    QString forapiurl;   // null when absent
    QString domain;
    std::optional<std::int64_t> port;
    QString protocol;

    // Each field from its key; missing keys leave the field absent.
    static VQURLModel initWithDict(const QJsonObject& row);

    // protocol "://" domain ":" port, then the context path and the API path
    // as path components, then "/" (except for the two paths that must not
    // end with one).
    QString toURLString() const;
    // protocol "://" domain.
    QString toProtocol_HostString() const;
};
