#pragma once

#include "platform/net/WebSocket.h"

/// Real websockets: ws and wss only, certificates verified, messages of at most MaxFrameSize.
class NetworkWebSocketClient final : public WebSocketClient {
public:
    /// A larger message closes the socket with code 1009.
    static constexpr qint64 MaxFrameSize = 1024 * 1024;

    WebSocketHandle Create(const QString& url) override;
};
