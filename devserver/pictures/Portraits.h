#pragma once

#include "devserver/pictures/Kit.h"

namespace devserver {

/// Head and shoulders on a transparent ground. The name decides the face.
QByteArray FootballerPng(const QString& name, const Kit& kit);
/// A coach in a jacket, on a coloured ground.
QByteArray CoachPng(const QString& name);

} // namespace devserver
