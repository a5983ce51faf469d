#pragma once

#include "api/VQHttpRequest.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform {
class DispatchQueue;
}

// Uploads the encrypted database (cut into zipped parts when large) and the
// settings file for support. Work runs on the serial queue "UploadDB"; the
// caller never waits and sees no outcome.
//
// The database is never read while it is being written: a consistent copy is
// taken on the database queue first. A part that cannot be written or zipped
// ends the upload without sending anything for it. Zips wait in the caches
// folder until their own upload succeeds; after a failed upload the failed
// zip and the later ones stay until the next database upload writes over
// them. A request made while an upload is under way runs when it has ended.
class VQNUploadDB {
public:
    // Files of this size or more are sent in parts of this size.
    static constexpr qint64 kPartSize = 10'000'000;

    static VQNUploadDB& sharedInstance();

    // Starts a database upload on the shared instance and returns at once.
    static void uploadDB();
    // The form fields of every support upload, in order: "account",
    // "clientType", "fileType", "versionNumber".
    static VQFormFields postData();

    void instanceUploadDB();
    // Uploads the settings file under "preferencesPlist"; the outcome is not
    // awaited.
    void uploadUserDefaultsWithParameters(const VQFormFields& parameters);
    // Uploads the zips one after another under "clientDB", deleting each one
    // (and taking it off the list) once its upload succeeded; stops at the
    // first failure.
    // On the queue.
    void processUploadZipPaths(const std::shared_ptr<QStringList>& zipPaths, const VQFormFields& parameters);

    // The sizes of the parts a file of `size` bytes is cut into; empty when
    // it is sent whole.
    static QList<qint64> partSizes(qint64 size, qint64 partSize = kPartSize);
    // "encrypt-ledrix-<number>" and its zip, in the caches folder.
    static QString partPath(int number);
    static QString zipPath(int number);

    // Whether an upload is under way (waits for the queue; not from it).
    static bool isUploading();
    // Tests: a smaller part size, so that splitting needs no large files.
    static void setPartSizeForTesting(qint64 partSize);

private:
    VQNUploadDB();
    void run();
    void finish();

    std::shared_ptr<platform::DispatchQueue> queue_;
    // Touched only on the queue.
    bool busy_ = false;
    bool pending_ = false;
    qint64 partSize_ = kPartSize;
};
