#pragma once

#include "api/VQParametersCoding.h"

#include <QVariantMap>

#include <memory>
#include <utility>

// What a cloud request sends: nothing, a dictionary of JSON values (decimals
// keep their digits), or a request record.
class VQAPIRequestObject {
public:
    VQAPIRequestObject() = default;
    VQAPIRequestObject(QVariantMap dictionary) : kind_(Kind::Dictionary), dictionary_(std::move(dictionary)) {}
    VQAPIRequestObject(std::shared_ptr<VQParametersCoding> parameters)
        : kind_(parameters ? Kind::Parameters : Kind::Nothing), parameters_(std::move(parameters)) {}

    bool isNothing() const { return kind_ == Kind::Nothing; }
    bool isDictionary() const { return kind_ == Kind::Dictionary; }
    bool isParameters() const { return kind_ == Kind::Parameters; }
    const QVariantMap& dictionary() const { return dictionary_; }
    const std::shared_ptr<VQParametersCoding>& parameters() const { return parameters_; }

private:
    enum class Kind { Nothing, Dictionary, Parameters };
    Kind kind_ = Kind::Nothing;
    QVariantMap dictionary_;
    std::shared_ptr<VQParametersCoding> parameters_;
};
