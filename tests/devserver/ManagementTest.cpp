/*
 * Sends a coach's requests to a running devserver to sign a contract, change team policy, set a
 * line-up, train and care for footballers, and checks both the JSON answers and the server's own
 * state. The fixture adds two helpers to ClubTest: one tries a paid request just below and exactly
 * at its price, the other submits a line-up with a changed goalkeeper. Prices are read from
 * earlier answers, and time passes by moving the server's clock. The last test stands apart from
 * the fixture: it starts a second server on the state file of the first and compares what the two
 * answer.
 */
#include "ClubTest.h"

#include <QTemporaryDir>

using namespace devserver;

namespace {

class DevServerManagementTest : public ClubTest {
protected:
    /// The request is refused one coin short of its price, and takes exactly that price otherwise.
    Answer ExpectCharged(const QJsonValue& price, const std::function<Answer()>& request) {
        // A price missing from the answer reads as 0, which is reported here.
        EXPECT_GT(price.toInt(), 0);
        // Overwrites the balance, so whatever the wallet held before is gone and it ends at 0. For
        // a price of 30 the first try has 29 coins and the second 30. The same request is sent
        // twice, so the refusal must leave nothing behind that would stop the second try.
        wallet.coins = price.toInt() - 1;
        EXPECT_EQ(request().Code(), u"insufficient_funds"_s);
        ++wallet.coins;
        const Answer answer = request();
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        EXPECT_EQ(wallet.coins, 0);
        return answer;
    }

    /// Submits the current roster with the goalkeeper and the footballer at this place of the bench exchanged.
    Answer SubmitKeeperSwap(const QString& formationId, int benchPlace, bool spendPaid = false) {
        QJsonObject roster = client.Get(TeamPath(u"/formation-setup"_s))["roster"].toObject();
        QJsonArray bench = roster[u"bench"].toArray();
        // Must be read before the next line replaces the goalkeeper's entry. As the two trade
        // places, the roster still names the same footballers as before.
        const QJsonValue keeper = roster.value(u"goalkeeper")[u"player"];
        roster[u"goalkeeper"] = QJsonObject{{"player", bench.at(benchPlace)}};
        bench[benchPlace] = keeper;
        roster[u"bench"] = bench;
        return client.Put(TeamPath(u"/formation-setup"_s),
                          {{"formation_id", formationId}, {"spend_paid", spendPaid}, {"roster", roster}});
    }
};

TEST_F(DevServerManagementTest, SigningGivesTheTeamThatWasOffered) {
    // Built before the newcomer signs in, so it points at the club of the fixture's coach, which
    // the newcomer may not open.
    const QString othersHub = TeamPath(u"/hub"_s);
    client.SignIn(u"newcomer"_s);
    Wallet& newcomersWallet = server.State().wallets[server.CoachOf(u"newcomer"_s).id];
    EXPECT_EQ(client.Get(othersHub).Code(), u"team_instance_not_found"_s);

    const QJsonValue leagues = client.Get(Football(u"/leagues"_s)).json;
    EXPECT_EQ(leagues[3]["is_active"], false);
    const QString league = leagues[1]["id"].toString();
    const QJsonValue teams = client.Post(Football(u"/leagues/%1/select-instance"_s.arg(league)))["teams"];
    const auto accept = [&](const QJsonValue& team) {
        return client.Post(Football(u"/contracts/accept"_s),
                           {{"league_Id", league}, {"team_id", team["team_id"]}, {"team_instance_id", team["id"]}});
    };
    // An occupied team is refused before the newcomer has signed anything, so the refusal cannot
    // come from a contract of his own.
    EXPECT_EQ(teams[1]["is_occupied"], true);
    EXPECT_EQ(accept(teams[1]).Code(), u"team_not_empty"_s);

    const QString club = teams[2]["team_id"].toString();
    const Answer offer = client.Get(Football(u"/leagues/%1/teams/%2/contract-preview"_s.arg(league, club)));
    // One coin short of the signing cost. The assignment also resets the other balances, so the
    // team's initial budget must be the whole of the second balance after signing.
    newcomersWallet = {.coins = offer["signing_cost"].toInt() - 1};
    EXPECT_EQ(accept(offer["team"]).Code(), u"insufficient_funds"_s);
    ++newcomersWallet.coins;
    const QJsonValue balances = accept(offer["team"])["wallet"]["entries"];
    EXPECT_EQ(balances[0]["balance"], 0);
    EXPECT_EQ(balances[1]["balance"], offer["team"]["init_budget"]);
    // The wallet is empty by now, yet the answer names the open contract and not the missing
    // coins.
    EXPECT_EQ(accept(teams[0]).Code(), u"player_has_open_contract"_s);

    // The hub must show the very team that was offered: same name, same power and the same
    // footballer at place 5 as in the public list of the club's players.
    const Answer hub = client.Get(Football(u"/team-instances/%1/hub"_s.arg(teams[2]["id"].toString())));
    EXPECT_EQ(hub["name"], teams[2]["name"]);
    EXPECT_EQ(hub["power"], teams[2]["power"]);
    EXPECT_EQ(hub["players"][5]["name"], client.Get(Football(u"/teams/%1/players"_s.arg(club)))["players"][5]["name"]);
}

TEST_F(DevServerManagementTest, OneChangeIsFreeAndTheNextIsPaidUntilTheCountdownEnds) {
    const auto change = [&](const char* style, bool spendPaid) {
        return client.Put(TeamPath(u"/tackling"_s), {{"tackling_style", style}, {"spend_paid", spendPaid}});
    };
    // With no coins at all, the first valid change can only pass because it is free. The invalid
    // style before it must not use that free change up.
    wallet.coins = 0;
    EXPECT_EQ(change("brutal", false).Code(), u"invalid_request"_s);
    const Answer policy = change("careful", false);
    EXPECT_EQ(policy["tackling"]["can_change_free"], false);
    // Tackling and tactics each have a free change of their own, so using one leaves the other.
    EXPECT_EQ(policy["tactics"]["can_change_free"], true);
    EXPECT_EQ(change("aggressive", false).Code(), u"tackling_change_requires_payment"_s);

    ExpectCharged(policy["tackling_paid_change"]["amount"], [&] { return change("aggressive", true); });
    EXPECT_EQ(client.Get(TeamPath(u"/hub"_s))["tackling"], "aggressive");

    // The waiting time was read before the paid change. That the free change is back after exactly
    // this time shows that paying did not start the countdown again.
    server.AdvanceClock(std::chrono::seconds(policy["tackling"]["seconds_until_next_free_change"].toInt()));
    EXPECT_EQ(change("normal", false)["current_tackling"], "normal");

    // Sets the starting point directly, so that both requests below ask for something different
    // from the current tactics: the first takes the free change, the second finds it used.
    Own().tactics = u"long_ball"_s;
    client.Put(TeamPath(u"/tactics"_s), {{"tactics", "short_pass"}, {"spend_paid", false}});
    EXPECT_EQ(client.Put(TeamPath(u"/tactics"_s), {{"tactics", "long_ball"}, {"spend_paid", false}}).Code(),
              u"tactic_change_requires_payment"_s);
}

TEST_F(DevServerManagementTest, ARenamedCoachIsNamedSoByTheDocumentsOfHisMatches) {
    ASSERT_EQ(client.Put(u"/api/v1/player/display-name"_s, {{"display_name", "Renamed"}}).status, 200);
    const Answer matches = client.Get(TeamPath(u"/my-matches"_s));
    EXPECT_EQ(matches["matches"][0]["team_coach_name"], "Renamed");
    EXPECT_EQ(matches["matches"][0]["team_coach"]["display_name"], "Renamed");
}

TEST_F(DevServerManagementTest, APlayerWhoJoinedSinceTheRosterWasReadIsKeptOnTheReserves) {
    const Answer before = client.Get(TeamPath(u"/formation-setup"_s));
    // A copy of the last footballer under a new id, inserted right behind the starters. Everyone
    // after that place moves up by one, and the roster read above knows nothing of him.
    Footballer newcomer = Own().squad.last();
    newcomer.id = u"newcomer"_s;
    Own().squad.insert(Team::Starters, newcomer);

    const QJsonObject request{
        {"formation_id", before["current_formation_id"]}, {"spend_paid", false}, {"roster", before["roster"]}};
    const Answer saved = client.Put(TeamPath(u"/formation-setup"_s), request);
    ASSERT_EQ(saved.status, 200) << saved.body.toStdString();
    // The submitted roster leaves him out, and the server adds him at the end of the reserves
    // instead of refusing it or dropping him.
    EXPECT_EQ(saved["roster"]["reserves"].toArray().last()["instance_id"], "newcomer");

    // The same request with the first reserve named a second time at the end. A footballer who is
    // missing is tolerated, one who appears twice is not.
    QJsonObject twice = request;
    QJsonObject roster = before["roster"].toObject();
    QJsonArray reserves = roster[u"reserves"].toArray();
    reserves.append(reserves.first());
    roster[u"reserves"] = reserves;
    twice[u"roster"] = roster;
    EXPECT_EQ(client.Put(TeamPath(u"/formation-setup"_s), twice).Code(), u"invalid_arrangement"_s);
}

TEST_F(DevServerManagementTest, ALineupIsCheckedBeforeItIsTaken) {
    const QJsonValue locked = client.Get(TeamPath(u"/formation-setup"_s))["formations"][4];
    const QString formation = locked["id"].toString();
    EXPECT_EQ(SubmitKeeperSwap(formation, 1).Code(), u"formation_locked"_s);
    ExpectCharged(locked["unlock_cost"],
                  [&] { return client.Post(TeamPath(u"/formations/%1/unlock"_s.arg(formation))); });

    // Place 0 of the bench is the first footballer after the starters, so this injures the one
    // whom the next swap puts in goal.
    Own().squad[Team::Starters].injuredFor = 1;
    EXPECT_EQ(SubmitKeeperSwap(formation, 0).Code(), u"player_injured"_s);
    const QJsonObject empty{{"formation_id", formation}, {"spend_paid", false}, {"roster", QJsonObject()}};
    EXPECT_EQ(client.Put(TeamPath(u"/formation-setup"_s), empty).Code(), u"invalid_arrangement"_s);

    // Taken before the swap, which changes who stands at this place of the squad.
    const QString defender = Own().squad[Team::Starters + 1].id;
    const Answer setup = SubmitKeeperSwap(formation, 1);
    const QJsonValue keeper = setup["roster"]["goalkeeper"]["player"];
    EXPECT_EQ(setup["current_formation_id"], formation) << "the refusals must not use up the free change";
    EXPECT_EQ(keeper["instance_id"], defender);
    // A defender in goal counts for less than his real power.
    EXPECT_LT(keeper["power"].toDouble(), keeper["real_power"].toDouble());

    // No other request comes between, so only the passing of time turns an accepted submission
    // into a refused one.
    server.AdvanceClock(115s);
    EXPECT_EQ(SubmitKeeperSwap(formation, 1).Code(), u"lineup_locked"_s);
}

TEST_F(DevServerManagementTest, ATrainingTakesAStarterOutAndBringsHimBackStronger) {
    // A copy, because the training gives place 10 of the squad to someone else and his old power
    // is needed at the end.
    const Footballer striker = Own().squad[10];
    const auto start = [&](const QString& category) {
        return client.Post(TeamPath(u"/training/%1/start"_s.arg(category)), {{"player_instance_id", striker.id}});
    };
    const auto complete = [&](bool instant) {
        return client.Post(TeamPath(u"/training/forward/complete"_s), {{"instant_finish", instant}});
    };
    EXPECT_EQ(start(u"defender"_s).Code(), u"training_category_mismatch"_s);
    const Answer started = start(u"forward"_s);
    EXPECT_NE(Own().squad[10].id, striker.id);
    // The line-up of the answer starts behind squad[0], so its entry 9 is place 10 of the squad.
    EXPECT_EQ(started["current_arrangement"]["lineup"][9]["player_instance_id"], Own().squad[10].id);
    EXPECT_EQ(start(u"forward"_s).Code(), u"training_slot_busy"_s);
    EXPECT_EQ(complete(false).Code(), u"training_not_complete"_s);

    const Answer done = ExpectCharged(started["instant_finish_cost"]["amount"], [&] { return complete(true); });
    EXPECT_NEAR(done["claimed_player"]["player_power"].toDouble(),
                striker.power + started["slots"][3]["pending_power_gain"].toDouble(), 0.001);
    EXPECT_EQ(Own().squad[10].id, striker.id);
    EXPECT_EQ(complete(true).Code(), u"no_active_training"_s);

    // The second round waits for the clock instead of paying, using the duration that the first
    // start announced.
    start(u"forward"_s);
    server.AdvanceClock(std::chrono::seconds(started["duration_seconds"].toInt()));
    EXPECT_EQ(client.Get(TeamPath(u"/hub"_s))["training"][3]["can_claim"], true);
    EXPECT_EQ(complete(false).status, 200);
}

TEST_F(DevServerManagementTest, CareCostsWhatTheOfferSays) {
    // Asks anew on each call, so a price is the one in force at that moment.
    const auto offer = [&] { return client.Get(TeamPath(u"/player-care"_s)); };
    const QJsonValue treatment = offer()["clinic_treatments"][0];
    const auto treat = [&] {
        return client.Post(TeamPath(u"/player-care/treat/"_s + treatment["player_instance_id"].toString()));
    };
    EXPECT_TRUE(ExpectCharged(treatment["price"], treat)["player"]["unavailable_reason"].isNull());
    EXPECT_EQ(treat().Code(), u"player_not_injured"_s);

    const auto drink = [&] { return client.Post(TeamPath(u"/player-care/energy-drink"_s)); };
    ExpectCharged(offer()["energy_drink_price"], drink);
    // The drink has just taken the last coin, so the missing need for energy is reported ahead of
    // the missing money.
    EXPECT_EQ(drink().Code(), u"no_energy_to_restore"_s);
    // One drink has been taken already. With a limit of 3 the loop runs for 2 and 1, which makes
    // three in all. Someone must be tired each time, or the drink would be refused for lack of
    // need.
    for (int left = offer()["energy_drink_max_per_day"].toInt() - 1; left > 0; --left) {
        Own().squad[0].energy = 10;
        ExpectCharged(offer()["energy_drink_price"], drink);
    }
    // Tired once more, so that the daily limit is the reason for the refusal.
    Own().squad[0].energy = 10;
    EXPECT_EQ(drink().Code(), u"energy_drink_limit_reached"_s);
}

TEST(DevServerStateTest, AnotherRunWithAnotherSeedGivesTheSameAnswers) {
    const QTemporaryDir folder;
    // The folder "new" does not exist yet, so the state can be kept only if the server creates it.
    // The frozen clock lets two servers be compared byte for byte.
    Options options{.stateFile = folder.filePath(u"new/state.json"_s), .freezeClock = true};
    DevServer first(options);
    ApiClient before(first.Url());
    before.SignIn();
    const Season& season = devserver::SeedClub(first, u"phone"_s);
    const QString team = u"/api/v1/football-domain/team-instances/"_s + season.Own().id;
    const QString friendly = before.Post(team + u"/friendly-matches"_s)["friendly_match_id"].toString();
    first.AdvanceClock(12min);
    before.Post(u"/api/v1/player/tutorial-progress"_s, {{"sequence_id", "tour"}, {"step_index", 3}});
    before.Put(team + u"/playstyle"_s, {{"playstyle", "attacking"}, {"spend_paid", false}});
    before.Post(team + u"/formations/formation-352/unlock"_s);
    before.Post(team + u"/player-care/energy-drink"_s);
    before.Post(team + u"/training/goalkeeper/start"_s, {{"player_instance_id", season.Own().squad[0].id}});
    const QString listing = before.Get(team + u"/market/buy-list"_s)["slots"][2]["listing_id"].toString();
    EXPECT_EQ(before.Post(team + u"/market/buy/"_s + listing).status, 200);
    const QString reserve = season.Own().squad.last().id;
    const QJsonValue ask = before.Get(team + u"/market/sell-suggestion/"_s + reserve)["max_ask"];
    EXPECT_EQ(before
                  .Post(team + u"/market/listings"_s,
                        {{"player_instance_id", reserve}, {"ask_amount", ask}, {"duration_hours", 6}})
                  .status,
              200);

    // Each run of the program draws a seed of its own.
    options.startTime = first.Now();
    options.seed = 2;
    // The first server is still running, so the state must already be in the file by now and not
    // be written only on shutdown.
    DevServer second(options);
    ApiClient after(second.Url());
    // The token is carried over without another sign-in, so sessions have to survive the restart
    // as well.
    after.accessToken = before.accessToken;
    // A club that nobody has signed with yet, and a match that kicks off after the restart.
    first.AdvanceClock(5min);
    // Both clocks move by the same amount, since the answers depend on the time.
    second.AdvanceClock(5min);
    QStringList paths{u"/api/v1/player/profile"_s, u"/api/v1/football-domain/friendly-matches/%1/watch"_s.arg(friendly),
                      u"/api/v1/football-domain/matches/%1/watch"_s.arg(season.fixtures[0].id),
                      u"/api/v1/football-domain/matches/%1/watch"_s.arg(season.fixtures[12].id),
                      u"/api/v1/football-domain/teams/%1/players"_s.arg(Leagues()[1].clubs[0].id)};
    // The space at the end of the first half of the literal keeps its last page apart from the
    // first page of the second half.
    for (const QString& page :
         u"hub management-policy training player-care my-matches leaderboard friendly-matches market/buy-list "
         "market/offers market/listings market/updates"_s.split(u' ')) {
        paths.append(team + u'/' + page);
    }
    for (const QString& path : paths) {
        const Answer expected = before.Get(path);
        // Without this check, two servers failing in the same way would pass as equal.
        EXPECT_EQ(expected.status, 200) << path.toStdString();
        EXPECT_EQ(after.Get(path).body, expected.body);
    }
    // Claiming changes the state, so it comes after the pages have been compared.
    const QString claim = u"/api/v1/football-domain/match-rewards/claim"_s;
    EXPECT_EQ(after.Post(claim).body, before.Post(claim).body);
}

} // namespace
