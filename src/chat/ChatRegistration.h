#pragma once

/// Registers the services of the league chat.
void RegisterChat();
