#pragma once

#include <QString>

// The one-entry diagnostic log that support receives: code that meets an
// unusual situation writes an entry (time, device, store account, application
// version and its message) and uploads it at once:
//     VQNLogManager::writeLog(message);
//     VQNLogManager::checkLogToUpload();
// Safe from any thread, also from inside a database block: entries are
// written and uploads started in call order on a queue of the log's own, and
// the caller never waits for them.
class VQNLogManager {
public:
    // Replaces the log file's content with a new entry ending in `message`
    // (queued; the time is taken at the call).
    static void writeLog(const QString& message);
    // Uploads the log file under "uploadLogFile" when it exists (queued after
    // the entries written before).
    static void checkLogToUpload();
    // Uploads the file with the support form fields; after a successful
    // upload the file is deleted, unless an entry written meanwhile replaced
    // what was sent. A failure keeps it.
    static void uploadLogFile(const QString& filePath, const QString& fileKey);
    // Writes the text (UTF-8) as the whole log file in one step, so a reader
    // sees either the old or the new entry.
    static bool writeToFiles(const QString& text);

    static QString getDeviceInfo();
    static QString getAppInfo();

    // "uploadLogFile.txt" in the caches folder.
    static QString logFilePath();
};
