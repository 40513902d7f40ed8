#pragma once

#include <QFile>
#include <QList>
#include <QStringList>

/// What the sessions were about to do, a line for each step: its run, its kind and what it names, apart by tabs.
/// Each line reaches the system before the step begins, so a kill loses none.
class Journal {
public:
    struct Entry {
        QString run;
        QString kind;
        QString detail;
    };

    Journal(const QString& path, QString run);

    void Note(const QString& kind, const QString& detail = {});

    static QList<Entry> Read(const QString& path);
    /// The details of every entry of that kind, in their order.
    static QStringList Details(const QList<Entry>& entries, const QString& kind);

private:
    QFile _file;
    QString _run;
};
