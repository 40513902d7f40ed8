/*
 * Checks which signals RowModel sends when Set replaces its rows. Old and new rows are compared by
 * position and role by role, so a view hears only of real differences. The handlers write each
 * signal as a line of text into one list, so the expectations cover the order of the signals too.
 */
#include "ui/kit/lists/RowModel.h"

#include "support/Testing.h"
#include "ui/toasts/ToastManager.h"

namespace {

using testing::ElementsAre;

TEST(RowModelTest, ARefreshReportsOnlyWhatDiffers) {
    RowModel<ToastObject> model;
    model.Set({{.message = u"a"_s}, {.message = u"b"_s}});

    QStringList changes;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](QModelIndex row, QModelIndex, QList<int> roles) {
        for (const int role : roles) {
            changes += u"%1 %2=%3"_s.arg(row.row()).arg(model.roleNames().value(role), row.data(role).toString());
        }
    });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                     [&](QModelIndex, int first, int last) { changes += u"insert %1..%2"_s.arg(first).arg(last); });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                     [&](QModelIndex, int first, int last) { changes += u"remove %1..%2"_s.arg(first).arg(last); });

    // Row 0 gets a new id, which is no role and so goes unreported; row 1 changes from b to c, and
    // two empty rows are added.
    model.Set({{.id = 7, .message = u"a"_s}, {.message = u"c"_s}, {}, {}});
    EXPECT_THAT(changes, ElementsAre(u"1 message=c"_s, u"insert 2..3"_s));
    EXPECT_EQ(model.rowCount(), 4);

    changes.clear();
    model.Set({{.id = 8, .message = u"a"_s, .fading = true}});
    // The surplus rows go first, then the remaining row reports its change.
    EXPECT_THAT(changes, ElementsAre(u"remove 1..3"_s, u"0 fading=true"_s));

    model.Set({{.id = 9, .message = u"a"_s, .fading = true}});
    EXPECT_EQ(model.Rows().at(0).id, 9) << "a field that is no role is kept up to date too";
}

} // namespace
