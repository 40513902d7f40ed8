#include "foundation/analytics/providers/AnalyticsJournal.h"

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

#include <QFile>

void AnalyticsJournal::Append(const QString& client, const QString& call, const QStringList& arguments) {
    const QByteArray line =
        uR"({"client":"%1","call":"%2","arguments":[%3]})"_s.arg(client, call, arguments.join(u',')).toUtf8() + '\n';

    QFile file(DataFolder::FilePath(FileName));
    if (file.size() + line.size() > MaxBytes) {
        const QByteArray newerHalf = (DataFolder::ReadFile(FileName) + line).right(MaxBytes / 2);
        DataFolder::WriteFile(FileName, newerHalf.mid(newerHalf.indexOf('\n') + 1));
    } else if (!file.open(QFile::Append | QFile::Unbuffered, QFile::ReadOwner | QFile::WriteOwner) ||
               file.write(line) != line.size()) {
        Log::Warning(u"[Analytics] Can't write the journal: "_s + file.errorString());
    }
}
