/*
 * Translates the JSON description of a label policy into the enumerations of the label geometry.
 * `MakePolicyData` reads one description and passes its words through the three lookups, which
 * hold no state and answer an unknown word with a default instead of an error.
 */
#include "zarvo/app/config/builder/LabelInfoMaker.h"

#include <json/value.h>

namespace zarvo::app::config::builder {

using geometry::label::policy::CollectionType;
using geometry::label::policy::deployment::CompetitionType;
using geometry::label::policy::deployment::CompetitionUnit;

CompetitionType LabelInfoMaker::GetPoiCompetitionType(std::string_view name) {
    if (name == "all") return CompetitionType::All;
    if (name == "upper") return CompetitionType::Upper;
    if (name == "upper-lower") return CompetitionType::UpperLower;
    if (name == "upper-same") return CompetitionType::UpperSame;
    if (name == "same") return CompetitionType::Same;
    if (name == "same-lower") return CompetitionType::SameLower;
    if (name == "lower") return CompetitionType::Lower;
    return CompetitionType::None;
}

CompetitionUnit LabelInfoMaker::GetPoiCompetitionUnit(std::string_view name) {
    return name == "icon_first" ? CompetitionUnit::IconFirst : CompetitionUnit::Poi;
}

CollectionType LabelInfoMaker::GetPoiCollectionType(std::string_view name) {
    return name == "internal" ? CollectionType::Internal : CollectionType::External;
}

// The description has to be an object or null. A missing key reads as null, which matches no word
// and is false as a flag: with only "type" given, the policy has no competition, competes as Poi,
// is External and is not clickable.
geometry::label::policy::PolicyData LabelInfoMaker::MakePolicyData(const Json::Value& description) {
    return {
        .id = description["type"].asString(),
        .competitionType = GetPoiCompetitionType(description["competition"].asString()),
        .competitionUnit = GetPoiCompetitionUnit(description["competition_unit"].asString()),
        .collectionType = GetPoiCollectionType(description["collection"].asString()),
        .clickable = description["clickable"].asBool(),
    };
}

}  // namespace zarvo::app::config::builder
