#pragma once

#include "model/GameConnection.h"

// Hands the controllers' connection calls to RequestResponseManager, which is made at the first of
// them as before. Stateless; lives for the whole process.
class GameConnectionRelay : public GameConnection {
public:
    // Registers the one relay with the controllers.
    static void install();

    bool needKeepAlive() const override;
    bool isConnected() override;
    void reset() override;
    void stopKeepAlive() override;
    void reconnectFromUser() override;
};
