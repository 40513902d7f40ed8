#pragma once

#include "support/ScriptedHttpClient.h"

/// The store's server takes the payment that the newest request tells it of, and says so.
void TakeStorePayment(ScriptedHttpClient& http, int status = 200);
