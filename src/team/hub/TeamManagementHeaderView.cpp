/*
 * Copies the header fields out of the page document and formats the power, which can also be
 * refreshed alone after training.
 */
#include "team/hub/TeamManagementHeaderView.h"

#include "foundation/text/PersianFloatNumberFixer.h"
#include "team/management/TeamManagementPageDto.h"

void TeamManagementHeaderView::Setup(const TeamManagementPageDto& document) {
    teamName = document.name;
    teamLogo = document.logoUrl;
    leagueName = document.leagueName;
    leagueLogo = document.leagueLogoUrl;
    stars = document.starCount;
    RefreshPower(document.power);
}

void TeamManagementHeaderView::RefreshPower(float power) {
    teamPower = PersianFloatNumberFixer::Fix(power, 0);
}
