// The per-user profile: values by section and key, and the recent-file list.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace framework {

class Profile {
public:
    static constexpr int kRecentFiles = 4;

    Profile(const QString& organisation, const QString& application);

    int GetInt(const QString& section, const QString& key, int fallback) const;
    void WriteInt(const QString& section, const QString& key, int value);
    QString GetString(const QString& section, const QString& key, const QString& fallback) const;
    void WriteString(const QString& section, const QString& key, const QString& value);

    // Most recent first, at most kRecentFiles.
    QStringList RecentFiles() const;
    // Puts the path first (once), dropping the oldest beyond kRecentFiles.
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);

private:
    void WriteRecentFiles(const QStringList& files);
    mutable QSettings m_settings;
};

}  // namespace framework
