/*
 * Presents one contract offer and lets the coach sign it. Setup copies the contract, and the
 * getters turn that copy into display text whenever they are read. AcceptContract sends the league
 * and team ids; success goes to OnAcceptContract, which closes the popups and announces the
 * contract, and failure goes to ShowWhyNotSigned, which leaves the offer open.
 */
#include "team/contracts/TeamDetailPopup.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/football/FootballDomainApiErrors.h"
#include "foundation/images/IconRetrieverService.h"
#include "foundation/store/Keys.h"
#include "foundation/text/CashTextGenerator.h"
#include "foundation/text/CurrencyFormatter.h"
#include "foundation/text/PersianFloatNumberFixer.h"
#include "platform/values/NumberFormat.h"
#include "team/contracts/TeamDetailRewardPopup.h"
#include "team/leagues/LeagueEvents.h"
#include "team/leagues/LeaguesService.h"
#include "team/squad/PlayerListPopup.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/Wait.h"
#include "ui/tutorial/TutorialIds.h"
#include "ui/tutorial/TutorialService.h"

#include <cmath>

namespace {

constexpr int TopPlayerCount = 3;

/// That tutorial opens with congratulations of its own.
bool TeamHubTutorialFollows() {
    return !ServiceLocator::Find<TutorialService>().IsCompleted(TutorialIds::TeamHubSequenceId) &&
           TutorialSequence::Load(TutorialIds::TeamHubSequencePath);
}

void OnAcceptContract(const ContractDto& contract, const TeamDetailPopup* sender) {
    // Closing comes first, because the success alert below would otherwise be closed along with
    // the rest.
    PopupManager::Instance()->CloseAllPopups();
    Analytics::Track(AnalyticsEvents::ContractSigned(contract.leagueId, contract.team.teamId, contract.suggestedGoal));
    ServiceLocator::Find<EventService>().PropagateEvent(ContractAcceptedEvent(), sender);
    if (!TeamHubTutorialFollows()) {
        AlertPopup::Show(u"قرارداد با موفقیت امضا شد."_s);
    }
}

// Only a lack of funds gets a text of its own, naming the fee currency when its name is known;
// other failures show the message they came with.
void ShowWhyNotSigned(const ApiFailure& failure) {
    if (failure.code != FootballDomainApiErrors::InsufficientFunds) {
        AlertPopup::Show(failure.message);
        return;
    }
    const QString currency = CurrencyFormatter::GetCurrencyName(DataManager::Get<NewLeagueFeeCurrency>());
    AlertPopup::Show(currency.isEmpty() ? u"موجودی شما برای امضای این قرارداد کافی نیست."_s
                                        : u"موجودی %1 شما برای امضای این قرارداد کافی نیست."_s.arg(currency));
}

} // namespace

void TeamDetailPopup::Setup(const ContractDto& contract) {
    _contract = contract;
    // mid() copes with a short list: two star players give two rows. Rows are added, not replaced,
    // so Setup is meant to run once per popup.
    for (const auto& star : contract.starPlayers.mid(0, TopPlayerCount)) {
        _topPlayers.Append({PlayerHolder::Setup(star.name, star.power, star.imageUrl)});
    }
    emit changed();
    Analytics::Track(AnalyticsEvents::ContractView(contract.leagueId, contract.team.teamId, contract.contractLenght,
                                                   contract.suggestedGoal, contract.targetRank));
}

QString TeamDetailPopup::TeamPower() const {
    return PersianFloatNumberFixer::Fix(_contract.team.power, 1);
}

QString TeamDetailPopup::TotalBudget() const {
    return CashTextGenerator::CashToText(_contract.team.initBudget);
}

QString TeamDetailPopup::AverageAge() const {
    // The fraction is cut off before formatting, so 24.9 shows as 24 and not 25.
    return NumberFormat::Fixed(std::trunc(_contract.team.averageAge), 0);
}

QString TeamDetailPopup::ContractLength() const {
    return u"%1 روز"_s.arg(_contract.contractLenght);
}

QString TeamDetailPopup::FeeAmountText() const {
    // A free acceptance wins over the price: with a signingCost of 500 and canAcceptFree set, the
    // text is still empty.
    if (_contract.canAcceptFree || _contract.signingCost <= 0) {
        return {};
    }
    return CurrencyFormatter::FormatAmount(_contract.signingCost, DataManager::Get<NewLeagueFeeCurrency>());
}

QString TeamDetailPopup::FeeCurrencyIcon() const {
    return IconRetrieverService::IconOf(DataManager::Get<NewLeagueFeeCurrency>());
}

void TeamDetailPopup::ShowAllPlayers() {
    const Wait wait;
    ServiceLocator::Find<LeaguesService>().GetTeamPlayers(_contract.team.teamId, wait.ThenShow<PlayerListPopup>(),
                                                          wait.OrAlert());
}

void TeamDetailPopup::ShowRewards() {
    // An offer may come without season rewards; then the click does nothing.
    if (_contract.seasonRewards) {
        PopupManager::Show<TeamDetailRewardPopup>(*_contract.seasonRewards, Goal());
    }
}

void TeamDetailPopup::AcceptContract() {
    const Wait wait;
    ServiceLocator::Find<LeaguesService>().AcceptContract(
        _contract.leagueId, _contract.team.id, _contract.team.teamId,
        [contract = _contract, self = QPointer(this)](const auto&) { OnAcceptContract(contract, self); },
        wait.Then(&ShowWhyNotSigned));
}
