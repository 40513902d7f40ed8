/*
 * Gives a test a running server, a signed-in client and references into the server's own state, so
 * it can act over HTTP and check or change the world behind the answers. The server is declared
 * first because the other members are initialised from it.
 */
#pragma once

#include "ApiClient.h"
#include "devserver/leagues/Contracts.h"

/// A coach who has just signed with a club, signed in, with the clock standing still.
class ClubTest : public testing::Test {
protected:
    ClubTest() {
        devserver::SeedClub(server, u"phone"_s);
        client.SignIn();
    }

    static QString Football(const QString& path) { return u"/api/v1/football-domain"_s + path; }
    QString TeamPath(const QString& path) { return Football(u"/team-instances/"_s + Own().id + path); }
    devserver::Season& OwnSeason() { return server.State().seasons.at(coach.id); }
    devserver::Team& Own() { return OwnSeason().Own(); }

    devserver::DevServer server{{.startTime = QDateTime({2030, 3, 21}, {10, 0}, Qt::UTC), .freezeClock = true}};
    devserver::Coach& coach = server.CoachOf(u"phone"_s);
    devserver::Wallet& wallet = server.State().wallets[coach.id];
    ApiClient client{server.Url()};
};
