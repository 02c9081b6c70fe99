#pragma once

#include <set>
#include <string>

namespace zarvo::app::api {

/// The scene layers and label policies that a map style shows only in a tilted view, or only in a
/// view from straight above.
struct OnOffSetAtTilting {
    std::set<std::string> layersShownWhenTilted{};
    std::set<std::string> layersShownWhenFlat{};
    std::set<std::string> labelLayersShownWhenTilted{};
    std::set<std::string> labelLayersShownWhenFlat{};
};

}  // namespace zarvo::app::api
