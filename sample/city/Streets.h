#pragma once

namespace zarvo::sample {

class Planner;

/// The main roads, the quarters between them, and the towns that they lead to.
void layOutStreets(Planner& planner);

}  // namespace zarvo::sample
