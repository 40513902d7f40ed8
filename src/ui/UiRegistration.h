#pragma once

/// Registers the services of this folder, and the menu's pages for the features to fill.
void RegisterUi();
