#include "chat/ChatRegistration.h"

#include "chat/root/SocialBootstrap.h"

// The chat's REST client belongs to one session of the chat, which the root holds, not to the game.
void RegisterChat() {
    ServiceLocator::Register<SocialBootstrap, ISocialBootstrap>(std::make_unique<SocialBootstrap>());
}
