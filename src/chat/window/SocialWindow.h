#pragma once

#include "chat/root/ISocialWindow.h"

/// Opens the chat window for the chat's root, and closes it with the dialogs above it.
class SocialWindow final : public ISocialWindow {
public:
    ISocialConversation* FindOrShow(SocialSession& session) override;
    void CloseDialogs() override;
};
