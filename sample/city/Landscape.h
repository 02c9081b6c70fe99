#pragma once

namespace zarvo::sample {

class Planner;

/// The coast, the river with its banks and islands, the wooded hills and the railway.
void layOutLandscape(Planner& planner);

}  // namespace zarvo::sample
