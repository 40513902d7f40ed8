#pragma once

#include <QRectF>

class QQuickItem;
struct TutorialStep;

/// Whether the player can get at a tagged control, and the tap that is made there on their behalf.
namespace TargetReach {

/// The step's target, if it is in sight and under no popup, or will be once the step has scrolled to it.
QQuickItem* Find(const TutorialStep& step);

/// What the window and the lists around it leave to be seen of an item, in the window's coordinates.
QRectF VisiblePart(const QQuickItem& item);

/// Clicks the target's first button. Without one, the click goes to whatever lies there, below the overlay.
void ForwardClickToTarget(QQuickItem& target, const QQuickItem& overlay);

} // namespace TargetReach
