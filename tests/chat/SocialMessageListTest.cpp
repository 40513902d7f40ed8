/*
 * Calls SocialMessageList::Set twice, records the model signals that the second call sends, and
 * compares both those signals and the bodies finally shown with a table. The order of the recorded
 * signals counts, because they are compared as a list. RowsOf spells a whole list as one short
 * string, which keeps each case on a line.
 */
#include "chat/window/SocialMessageList.h"

#include "support/Testing.h"

namespace {

/// Rows keyed by their letters, each showing its letter in upper case unless the case says otherwise ("a=x").
QList<SocialMessageItem> RowsOf(const QString& rows) {
    QList<SocialMessageItem> items;
    for (const QString& row : rows.split(u' ', Qt::SkipEmptyParts)) {
        SocialMessageItem& item = items.emplace_back();
        item.key = row.section(u'=', 0, 0);
        // The body is everything after the first "=", so it may hold further ones; "a" gives key a
        // with body A, and "a=x" gives key a with body x.
        item.body = row.contains(u'=') ? row.section(u'=', 1) : item.key.toUpper();
    }
    return items;
}

TEST(SocialMessageListTest, ANewSetKeepsTheRowsThatStayAndFillsThePlacesOfThoseThatLeave) {
    const struct {
        QString before;
        QString after;
        QStringList changes;
    } cases[] = {
        {u"b a"_s, u"c b a"_s, {u"insert 0"_s}},
        {u"c b a"_s, u"d c b"_s, {u"insert 0"_s, u"remove 3..3"_s}},
        // A burst that pushes every row out: the list refills the delegates that it has.
        {u"b a"_s, u"d c"_s, {u"0 key=d body=D"_s, u"1 key=c body=C"_s}},
        {u"c b a"_s, u"e"_s, {u"0 key=e body=E"_s, u"remove 1..2"_s}},
        {u"b x a"_s, u"c b a"_s, {u"insert 0"_s, u"move 3 to 2"_s, u"remove 3..3"_s}},
        {u"a b"_s, u"b a=y"_s, {u"move 1 to 0"_s, u"1 body=y"_s}},
        {u"a"_s, u"a"_s, {}},
        {u"a"_s, u""_s, {u"remove 0..0"_s}},
    };
    for (const auto& [before, after, expected] : cases) {
        SocialMessageList model;
        // The first set is made before any signal is connected, so its inserts stay out of the
        // changes.
        model.Set(RowsOf(before));
        QStringList changes;
        // Only the first row of a changed range is written down, with the roles in the order in
        // which the signal names them.
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](QModelIndex row, QModelIndex, QList<int> roles) {
            QStringList values;
            for (const int role : roles) {
                values += u"%1=%2"_s.arg(model.roleNames().value(role), row.data(role).toString());
            }
            changes += QString::number(row.row()) + u' ' + values.join(u' ');
        });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [&](QModelIndex, int first) { changes += u"insert %1"_s.arg(first); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [&](QModelIndex, int first, int last) { changes += u"remove %1..%2"_s.arg(first).arg(last); });
        // Rows are counted as they stand at each signal: "b x a" becomes "c b x a", then a moves
        // from 3 to 2, which leaves x at 3 to be removed.
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, [&](QModelIndex, int from, int, QModelIndex, int to) {
            changes += u"move %1 to %2"_s.arg(from).arg(to);
        });

        model.Set(RowsOf(after));
        EXPECT_EQ(changes, expected) << before.toStdString() << " to " << after.toStdString();
        QStringList shown;
        QStringList wanted;
        for (int row = 0; row < model.rowCount(); ++row) {
            shown += model.index(row).data(model.roleNames().key("body")).toString();
        }
        for (const SocialMessageItem& row : RowsOf(after)) {
            wanted += row.body;
        }
        EXPECT_EQ(shown, wanted) << before.toStdString() << " to " << after.toStdString();
    }
}

// Another coach may send under a device id that is already shown: the list must not read past its rows for it.
TEST(SocialMessageListTest, RowsThatShareAKeyShowOnceAsTheFirstOfThem) {
    SocialMessageList model;
    model.Set(RowsOf(u"a x"_s));
    // The second x finds its key already listed, so three items leave two rows.
    model.Set(RowsOf(u"x=newer a x=older"_s));
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row) {
        shown += model.index(row).data(model.roleNames().key("body")).toString();
    }
    EXPECT_EQ(shown, (QStringList{u"newer"_s, u"A"_s}));
}

} // namespace
