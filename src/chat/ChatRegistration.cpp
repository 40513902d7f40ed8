#include "chat/ChatRegistration.h"

#include "chat/root/SocialBootstrap.h"
#include "chat/root/SocialChatEntry.h"
#include "chat/window/SocialWindow.h"
#include "ui/screens/FeatureSlots.h"

// The chat's REST client belongs to one session of the chat, which the root holds, not to the game.
void RegisterChat() {
    ServiceLocator::Register<SocialBootstrap, ISocialBootstrap>(std::make_unique<SocialBootstrap>());
    ServiceLocator::Register<SocialWindow, ISocialWindow>(std::make_unique<SocialWindow>());
    ServiceLocator::Find<FeatureSlots>().Add<SocialChatEntry>(u"menuChat"_s);
}
