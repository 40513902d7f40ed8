/*
 * Appends the steps of a run to a text file and reads such a file back as entries, one for each
 * line of three fields parted by tabs.
 */
#include "kills/Journal.h"

#include "platform/core/Strings.h"

#include <stdexcept>

Journal::Journal(const QString& path, QString run) : _file(path), _run(std::move(run)) {
    if (!_file.open(QIODevice::Append | QIODevice::Text)) {
        throw std::runtime_error("cannot write the journal " + path.toStdString());
    }
}

void Journal::Note(const QString& kind, const QString& detail) {
    _file.write(QStringList{_run, kind, detail}.join(u'\t').toUtf8() + '\n');
    // Without the flush the line could wait in the object's buffer and be lost with the process.
    _file.flush();
}

QList<Journal::Entry> Journal::Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::runtime_error("cannot read the journal " + path.toStdString());
    }
    QList<Entry> entries;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QStringList fields = QString::fromUtf8(line).split(u'\t');
        // The empty piece after the last newline fails this test, as does a line cut off before
        // its second tab. An empty detail still makes three fields.
        if (fields.size() == 3) {
            entries.append({fields[0], fields[1], fields[2]});
        }
    }
    return entries;
}

QStringList Journal::Details(const QList<Entry>& entries, const QString& kind) {
    QStringList details;
    for (const Entry& entry : entries) {
        if (entry.kind == kind) {
            details.append(entry.detail);
        }
    }
    return details;
}
