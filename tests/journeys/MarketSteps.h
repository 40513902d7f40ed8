/*
 * Puts one footballer up for sale through the market's sell tab, using nothing but the screen, and
 * returns when the sell sheet has gone.
 */
#pragma once

#include "support/WindowDriver.h"

#include <QQuickItem>

/// From the transfer market's page: lists the first footballer of the squad who may be sold, at the lowest ask, and
/// gives his name.
inline QString ListAPlayerAtTheLowestAsk(WindowDriver& driver) {
    const QString squad = u"TransferMarketPage/squad"_s;
    driver.Tap(u"TransferMarketPage/tabs/tab1"_s);
    driver.Await(squad + u"/player"_s);
    for (int drag = 0; drag < 12; ++drag) {
        // The rows are looked up again after each drag, as another part of the squad is then in
        // view.
        const QList<QQuickItem*> rows = driver.FindAll(squad + u"/player"_s);
        for (int row = 0; row < rows.size(); ++row) {
            const QString path = u"%1/player#%2"_s.arg(squad).arg(row);
            if (QQuickItem* sell = driver.Find(path + u"/sell"_s); sell && sell->isEnabled()) {
                const QString name = driver.TextOf(path + u"/name"_s);
                driver.Tap(path + u"/sell"_s);
                driver.AwaitText(u"SellSheetPopup/name"_s, name);
                // The minus button is disabled once the ask can go no lower, which ends the loop.
                while (driver.Await(u"SellSheetPopup/minus"_s).isEnabled()) {
                    driver.Tap(u"SellSheetPopup/minus"_s);
                }
                driver.Tap(u"SellSheetPopup/list"_s);
                driver.AwaitGone(u"SellSheetPopup"_s);
                return name;
            }
        }
        driver.Drag(squad, {0, -200});
    }
    // Reached after twelve drags without an enabled sell button; the exception fails the calling
    // test.
    throw std::runtime_error("Nobody in the squad may be sold.");
}
