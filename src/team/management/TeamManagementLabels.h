#pragma once

#include "team/squad/PlayerAvailabilityDto.h"

/// The Persian texts for the server's ids. An id that has no label is shown as it is.
namespace TeamManagementLabels {

QString GetTacticLabel(const QString& tacticId);
QString GetPlaystyleLabel(const QString& playstyleId);
QString GetTacklingLabel(const QString& tacklingId);
QString GetInjurySeverityLabel(const QString& severityId);
QString GetTrainingCategoryLabel(const QString& categoryId);
QString GetTrainingFocusLabel(const QString& focusId);

/// For a label that is not verbatim: "4-4-2" and "4-4-2 B" both read as the server wrote them.
QString GetFormationLabel(const QString& name);

/// Empty for an unknown id.
QString GetTacklingDescription(const QString& tacklingId);

/// Why a player can't play, and for how many matches. Empty when he can.
QString GetAvailabilityLabel(const PlayerAvailabilityDto& availability);

} // namespace TeamManagementLabels
