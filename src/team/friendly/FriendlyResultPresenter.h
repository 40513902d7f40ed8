#pragma once

struct FriendlyWatchDto;

/// Tells the coach the score of a friendly, who was injured and who got stronger.
namespace FriendlyResultPresenter {

/// Shows the result once the viewer of that friendly closes, watched to the end or not.
void ShowAfterPlayback(const FriendlyWatchDto& watch);

void Show(const FriendlyWatchDto& watch);

} // namespace FriendlyResultPresenter
