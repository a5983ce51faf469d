#pragma once

#include "api/VQParametersCoding.h"
#include "api/VQReview.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class VQParameters;
using VQParametersPtr = std::shared_ptr<VQParameters>;
using VQParametersList = QList<VQParametersPtr>;

// Base of request records: a record lists its Q_PROPERTY fields and turns
// them into a request dictionary (and back). A record class is a Q_GADGET
// deriving from VQParameters (directly or through other records) that says
// VQ_PARAMETERS_RECORD and declares its fields as properties:
//
//     class VQStockQuery : public VQParameters {
//         Q_GADGET
//         Q_PROPERTY(QString keyword MEMBER keyword)
//         Q_PROPERTY(int page MEMBER page)
//     public:
//         VQ_PARAMETERS_RECORD
//         QString keyword;  // a null text has no value: its key is left out
//         int page = 0;
//     };
//
// Values: a null QString, an invalid QVariant, a null QDateTime and a null
// record pointer have no value. Nested records are VQParametersPtr fields,
// lists of records VQParametersList (or QVariantList of VQParametersPtr).
// Dates travel as "yyyy-MM-dd HH:mm:ss" in local time.
class VQParameters : public VQParametersCoding {
    Q_GADGET
public:
    VQParameters() = default;
    ~VQParameters() override;

    // The record's own type (VQ_PARAMETERS_RECORD gives it).
    virtual const QMetaObject* recordMetaObject() const { return &staticMetaObject; }

    // Fills the record from a dictionary; `includingSuperClass` goes off.
    void initWithDict(const QVariantMap& dict);
    // The same from JSON text; text that does not parse sets nothing.
    void initWithDictJsonString(const QString& text);
    template <class Record>
    static std::shared_ptr<Record> fromDict(const QVariantMap& dict)
    {
        auto record = std::make_shared<Record>();
        record->initWithDict(dict);
        return record;
    }

    QVariantMap requestParameters() override;
    // Compact JSON of the request dictionary; null when it has no JSON form.
    QString jsonString();

    std::shared_ptr<VQHTTPTask> requestOperation() const override { return requestOperation_; }
    void setRequestOperation(std::shared_ptr<VQHTTPTask> operation) override;
    void setRequestOperationSetBlock(std::function<void(const std::shared_ptr<VQHTTPTask>&)> block)
    {
        requestOperationSetBlock_ = std::move(block);
    }

    // Whether the fields of the base records (up to VQParameters) are listed
    // too: on for a record made empty, off for one filled by initWithDict.
    bool includingSuperClass() const { return includingSuperClass_; }
    void setIncludingSuperClass(bool on) { includingSuperClass_ = on; }

    // The listed field names, in declaration order, own fields first.
    QStringList propertyNames() const;

    // The self-check: inReview decides, then one of the blocks runs.
    using ReviewBlock = std::function<void(VQParameters& record, const VQReview& review)>;
    void reviewParametersWithSuccessBlock(const ReviewBlock& successBlock, const ReviewBlock& failureBlock);
    void reviewParametersWithExtraData(const QVariant& extraData, const ReviewBlock& successBlock,
                                       const ReviewBlock& failureBlock);
    virtual void inReview(VQReview& review);

    // "name:value" lines of every field, base records included.
    QString description() const;

protected:
    // The record to build from a dictionary found under a record field;
    // nullptr leaves the field as it is.
    virtual VQParametersPtr recordForProperty(const QString& name) const;

private:
    QVariant readProperty(const QString& name) const;
    bool writeProperty(const QString& name, const QVariant& value);
    QString propertyTypeName(const QString& name) const;

    bool includingSuperClass_ = true;
    std::shared_ptr<VQHTTPTask> requestOperation_;
    std::function<void(const std::shared_ptr<VQHTTPTask>&)> requestOperationSetBlock_;
};

#define VQ_PARAMETERS_RECORD \
    const QMetaObject* recordMetaObject() const override { return &staticMetaObject; }

Q_DECLARE_METATYPE(VQParametersPtr)
Q_DECLARE_METATYPE(VQParametersList)
