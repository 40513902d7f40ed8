#pragma once

#include "platform/json/Json.h"

/// One entry of the public game configuration. The key decides the shape of the value.
struct GameConfigDto {
    QString key;
    JsonValue value;
    QString description;

    static void Fields(auto& field, auto& self) {
        field("key", self.key);
        field("value", self.value);
        field("description", self.description);
    }
};
