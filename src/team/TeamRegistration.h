#pragma once

/// Registers the services of this folder and puts its pages into the menu. It fills none of the seams below it.
void RegisterTeam();
