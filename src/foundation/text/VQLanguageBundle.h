#pragma once

#include <QHash>
#include <QString>

#include <memory>

// One language's table of display texts keyed by the Chinese text (the
// "Localizable" table of a language folder), compiled into the application.
class VQLanguageBundle {
public:
    // The bundle of a language ("zh-Hans", "en"); nullptr when the
    // application has no folder for it. Bundles are loaded once and shared.
    static std::shared_ptr<const VQLanguageBundle> bundleForLanguage(const QString& language);

    const QString& language() const { return language_; }
    // The table's text for the key, or `defaultValue` when the table lacks it.
    QString localizedString(const QString& key, const QString& defaultValue) const;
    bool contains(const QString& key) const { return table_.contains(key); }

    VQLanguageBundle(QString language, QHash<QString, QString> table);

private:
    QString language_;
    QHash<QString, QString> table_;
};
