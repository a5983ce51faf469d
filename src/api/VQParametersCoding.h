#pragma once

#include <QVariantMap>

#include <memory>

class VQHTTPTask;

// A request record that turns itself into a request body.
class VQParametersCoding {
public:
    virtual ~VQParametersCoding() = default;
    // The body's dictionary; may throw when the record cannot give one.
    virtual QVariantMap requestParameters() = 0;
    virtual std::shared_ptr<VQHTTPTask> requestOperation() const = 0;
    // Called on the main thread with the running request once it is sent.
    virtual void setRequestOperation(std::shared_ptr<VQHTTPTask> operation) = 0;
};
