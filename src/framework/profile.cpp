/*
 * Keeps integers, strings and a short list of recent files in QSettings, under keys made of
 * section, slash and key. The recent list is stored as numbered entries, and each change reads the
 * whole list, edits it in memory and writes all the slots again.
 */
#include "framework/profile.h"

#include <QFileInfo>

namespace framework {

namespace {

const QString kRecentSection = "Recent File List";

// Slots count from 0 but the stored names from 1: index 0 is "Recent File List/File1".
QString RecentKey(int index) {
    return kRecentSection + "/File" + QString::number(index + 1);
}

}  // namespace

Profile::Profile(const QString& organisation, const QString& application)
    : m_settings(organisation, application) {}

// A missing value and one that is not a number both leave ok false and give the fallback; a stored
// 0 is returned as 0.
int Profile::GetInt(const QString& section, const QString& key, int fallback) const {
    bool ok = false;
    const int value = m_settings.value(section + "/" + key).toInt(&ok);
    return ok ? value : fallback;
}

void Profile::WriteInt(const QString& section, const QString& key, int value) {
    m_settings.setValue(section + "/" + key, value);
}

QString Profile::GetString(const QString& section, const QString& key,
                           const QString& fallback) const {
    return m_settings.value(section + "/" + key, fallback).toString();
}

void Profile::WriteString(const QString& section, const QString& key, const QString& value) {
    m_settings.setValue(section + "/" + key, value);
}

QStringList Profile::RecentFiles() const {
    QStringList files;
    for (int i = 0; i < kRecentFiles; ++i) {
        const QString file = m_settings.value(RecentKey(i)).toString();
        if (!file.isEmpty()) {
            files.push_back(file);
        }
    }
    return files;
}

void Profile::AddRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = RecentFiles();
    // Removing before prepending keeps a path single: A, B, C, D with C added becomes C, A, B, D.
    files.removeAll(absolute);
    files.prepend(absolute);
    WriteRecentFiles(files.mid(0, kRecentFiles));
}

void Profile::RemoveRecentFile(const QString& path) {
    QStringList files = RecentFiles();
    files.removeAll(QFileInfo(path).absoluteFilePath());
    WriteRecentFiles(files);
}

void Profile::WriteRecentFiles(const QStringList& files) {
    for (int i = 0; i < kRecentFiles; ++i) {
        if (i < files.size()) {
            m_settings.setValue(RecentKey(i), files[i]);
        } else {
            // Clears the slots past the end, or a shortened list would bring its old last entry
            // back.
            m_settings.remove(RecentKey(i));
        }
    }
    m_settings.sync();
}

}  // namespace framework
