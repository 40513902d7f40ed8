#include "chat/ChatRegistration.h"

// The chat's REST client belongs to one session of the chat, not to the game: nothing of it is registered.
void RegisterChat() {}
