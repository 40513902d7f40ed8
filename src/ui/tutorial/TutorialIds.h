/*
 * Declares each id once and makes it readable from both C++ and QML. Every entry becomes a static
 * string and a constant property of the same name, so the two languages can't drift apart. The
 * strings themselves are what links a tutorial step to a control: `TargetReach::Find` looks a
 * target up by the text in the step's `targetId`.
 */
#pragma once

#include "platform/core/Strings.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The property is needed because QML can't see a static C++ member by itself. `CONSTANT` tells
// bindings that no change signal will come, and `inline` lets the header be included in many
// places while the program keeps a single string. The macro is undefined after the class, so its
// name doesn't reach the files that include this one.
#define TUTORIAL_ID(name, value)                                                                                       \
    Q_PROPERTY(QString name MEMBER name CONSTANT)                                                                      \
    static inline const QString name = value;

/// The sequences and the controls that they point at: `TutorialIds::HomePlayButton` in C++, and
/// `TutorialIds.HomePlayButton` in a template. Progress is saved under a sequence's id, so that must never change.
class TutorialIds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Name and value are separate and don't always match word for word: `FirstFreeTeam` is
    // "team_first_free" and `MarketActiveListings` is "market_sell_active_listings". Data that
    // refers to a control has to hold the value, not the name. Each value must stay unique, or two
    // entries would mean the same thing. Sequences have two entries, an id and a path, which can't
    // stand in for each other.
    TUTORIAL_ID(OnboardingSequenceId, u"onboarding_first_team"_s)
    TUTORIAL_ID(OnboardingSequencePath, u"Tutorial/OnboardingTutorial"_s)
    TUTORIAL_ID(TeamHubSequenceId, u"onboarding_team_hub"_s)
    TUTORIAL_ID(TeamHubSequencePath, u"Tutorial/TeamHubTutorial"_s)
    TUTORIAL_ID(TransferMarketSequenceId, u"feature_transfer_market"_s)
    TUTORIAL_ID(TransferMarketSequencePath, u"Tutorial/TransferMarketTutorial"_s)

    TUTORIAL_ID(HomePlayButton, u"home_play_button"_s)
    TUTORIAL_ID(FirstActiveLeague, u"league_first_active"_s)
    TUTORIAL_ID(FirstFreeTeam, u"team_first_free"_s)
    TUTORIAL_ID(TeamDetailRewardsButton, u"team_detail_rewards_button"_s)
    TUTORIAL_ID(TeamDetailAcceptButton, u"team_detail_accept_button"_s)

    TUTORIAL_ID(HomeTeamPanel, u"home_team_panel"_s)
    TUTORIAL_ID(HomeLeagueTableButton, u"home_league_table_button"_s)
    TUTORIAL_ID(HomeLeagueCalendarButton, u"home_league_calendar_button"_s)
    TUTORIAL_ID(NavCoachingButton, u"nav_coaching_button"_s)

    TUTORIAL_ID(TeamHubHeader, u"team_hub_header"_s)
    TUTORIAL_ID(TeamHubPlayers, u"team_hub_players"_s)
    TUTORIAL_ID(TeamHubTactics, u"team_hub_tactics"_s)
    TUTORIAL_ID(TeamHubFormationButton, u"team_hub_formation_button"_s)
    TUTORIAL_ID(TeamHubTrainingButton, u"team_hub_training_button"_s)

    TUTORIAL_ID(FormationPitch, u"formation_pitch"_s)
    TUTORIAL_ID(FormationBench, u"formation_bench"_s)
    TUTORIAL_ID(FormationOptions, u"formation_options"_s)
    TUTORIAL_ID(FormationSubmit, u"formation_submit"_s)
    TUTORIAL_ID(FormationCloseBackground, u"formation_close_background"_s)

    TUTORIAL_ID(TrainingSlotStartButton, u"training_slot_start"_s)
    TUTORIAL_ID(TrainingSlotInstantFinishButton, u"training_slot_instant_finish"_s)
    TUTORIAL_ID(TrainingPickerFirstPlayer, u"training_picker_first_player"_s)

    TUTORIAL_ID(MarketBuyTabButton, u"market_buy_tab"_s)
    TUTORIAL_ID(MarketSellTabButton, u"market_sell_tab"_s)
    TUTORIAL_ID(MarketRefreshBar, u"market_refresh_bar"_s)
    TUTORIAL_ID(MarketMyOffersHeader, u"market_my_offers_header"_s)
    TUTORIAL_ID(MarketFirstCard, u"market_first_card"_s)
    TUTORIAL_ID(MarketFirstCardOfferButton, u"market_first_card_offer"_s)
    TUTORIAL_ID(MarketFirstCardInstantBuyButton, u"market_first_card_instant_buy"_s)
    TUTORIAL_ID(MarketSellLockedRow, u"market_sell_locked_row"_s)
    TUTORIAL_ID(MarketFirstSellableRow, u"market_sell_first_sellable"_s)
    TUTORIAL_ID(MarketFirstSellButton, u"market_sell_first_button"_s)
    TUTORIAL_ID(MarketSellFee, u"market_sell_fee"_s)
    TUTORIAL_ID(MarketActiveListings, u"market_sell_active_listings"_s)
};

#undef TUTORIAL_ID
