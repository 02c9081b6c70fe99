#pragma once

#include <string_view>

#include "zarvo/geometry/label/policy/PolicyData.h"

namespace Json {
class Value;
}

namespace zarvo::app::config::builder {

/// The words that describe a label policy. Each function matches the whole text, case-sensitively,
/// and has a default for any other.
class LabelInfoMaker {
public:
    LabelInfoMaker() = delete;

    /// No competition by default.
    static geometry::label::policy::deployment::CompetitionType GetPoiCompetitionType(
        std::string_view name);
    /// Icon and text together unless "icon_first".
    static geometry::label::policy::deployment::CompetitionUnit GetPoiCompetitionUnit(
        std::string_view name);
    /// External unless "internal".
    static geometry::label::policy::CollectionType GetPoiCollectionType(std::string_view name);

    static geometry::label::policy::PolicyData MakePolicyData(const Json::Value& description);
};

}  // namespace zarvo::app::config::builder
