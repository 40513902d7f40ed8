#pragma once

#include "devserver/shop/Catalogue.h"

#include <QJsonObject>

namespace devserver {

/// A pack as the shop lists it. An owned pack is a one-time pack bought, or an avatar that the coach has.
QJsonObject PackDocument(const Pack& pack, bool isOwned);

} // namespace devserver
