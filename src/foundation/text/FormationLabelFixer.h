#pragma once

#include <QString>

namespace FormationLabelFixer {

/// Reverses the lines of a name such as 4-2-3-1 for the right-to-left label. Any other name stays as it is.
QString FixForRtlDisplay(const QString& formation);

} // namespace FormationLabelFixer
