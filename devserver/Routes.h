#pragma once

namespace devserver {

class Router;

// Each topic adds its routes in a file of its own.
void AddAuthRoutes(Router& router);
void AddProfileRoutes(Router& router);
void AddConfigRoutes(Router& router);
void AddTeamStatusRoutes(Router& router);
void AddPictureRoutes(Router& router);

} // namespace devserver
