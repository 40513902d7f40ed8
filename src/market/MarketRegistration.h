#pragma once

/// Registers the services of the transfer market and puts its page into the menu.
void RegisterMarket();
