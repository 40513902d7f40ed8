/*
 * Writes one client call as a line of JSON at the end of the journal.
 */
#include "foundation/analytics/providers/AnalyticsJournal.h"

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

void AnalyticsJournal::Append(const QString& client, const QString& call, const QStringList& arguments) {
    // One arg call fills all three places, so a "%1" inside an argument is left as it is. `client`
    // and `call` are not escaped.
    const QByteArray line =
        uR"({"client":"%1","call":"%2","arguments":[%3]})"_s.arg(client, call, arguments.join(u',')).toUtf8() + '\n';
    if (const QString error = DataFolder::AppendLine(FileName, line, MaxBytes); !error.isEmpty()) {
        Log::Warning(u"[Analytics] Can't write the journal: "_s + error);
    }
}
