#pragma once

/// Registers the account's screens under the seams of the menu that lead to them.
void RegisterAccount();
