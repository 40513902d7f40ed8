#pragma once

/// Whether the desktop offers a D-Bus session. Ask before connecting: without one, D-Bus tries to launch its own.
bool HasSessionBus();
