/*
 * Turns the text of a panorama document into a record and a code that says how the reading went.
 * The base class takes the common steps: it parses, drops unusable texts and looks at the count.
 * It then asks the derived class to make the record and to say whether its place can be used. The
 * null and empty records are made once and delivered again for each such outcome, so their
 * receivers share them.
 */
#include "zarvo/panorama/content/reader/VialookDocumentReaders.h"

#include "zarvo/common/ContentTexts.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/content/Json.h"
#include "zarvo/panorama/content/data/JsonMembers.h"
#include "zarvo/panorama/content/data/VialookResult.h"

namespace zarvo::content::reader {
namespace {

using data::PanoramaResultCode;
using data::VialookRangeSearchResult;
using data::VialookResult;

// The shortest JSON object or array has two characters, as in "{}". Anything shorter is reported
// as NoData, not as NotJson.
constexpr std::size_t kMinimumLength = 2;

template <class Result>
std::shared_ptr<Result> makeResult(const Json::Value& value) {
    auto result = std::make_shared<Result>();
    result->updateWithJsonValue(value);
    return result;
}

/// One line for the places of a document that no request can name.
void tellLeftOut(const std::string& document, const std::vector<std::string>& places) {
    if (places.empty()) return;
    std::string list;
    for (const auto& place : places) {
        list += (list.empty() ? "" : "; ") + place;
    }
    // The temporary LogText objects live until the whole call has ended, so the c_str pointers
    // stay valid for it.
    common::log2Warn(common::kCoreTag,
                     "%s places what no request can name, past 2^31 m, and leaves it out: %s",
                     common::LogText(document).c_str(), common::LogText(list).c_str());
}

}  // namespace

VialookReaderBase::VialookReaderBase(ContentType contentType, Record nullData, Record emptyData)
    : TypeReaderBase(std::move(contentType)),
      _nullData(std::move(nullData)),
      _emptyData(std::move(emptyData)) {
    // The two records must be separate objects, or the second code would overwrite the first. A
    // text that is not JSON also delivers the null record, which says NoData; only getResultCode
    // then tells NotJson.
    _nullData->setErrorCode(PanoramaResultCode::NoData);
    _emptyData->setErrorCode(PanoramaResultCode::Empty);
}

void VialookReaderBase::read(const std::shared_ptr<base::container::ByteArray>& bytes,
                             const std::shared_ptr<base::command::ICommand>& /*token*/,
                             ReadCompletion completion) {
    const Outcome outcome = _readDocument(bytes->text());
    // Stored before the completion runs, so that a receiver can already ask getResultCode from
    // within it. The completion is called before read returns.
    _resultCode = outcome.code;
    completion(outcome.record);
}

VialookReaderBase::Outcome VialookReaderBase::_readDocument(std::string_view text) const {
    if (text.size() < kMinimumLength) return {PanoramaResultCode::NoData, _nullData};

    // Not the empty record, which would be cached as "no panorama here".
    auto root = ParseJson(text);
    if (!root) return {PanoramaResultCode::NotJson, _nullData};
    {
        // The road names and addresses are drawn and handed to the host, which takes UTF-8 only.
        common::ContentTexts texts(_nameOfDocument("the panorama document"));
        // Changes the tree in place, so it has to come before _makeRecord, which takes its texts
        // from there.
        LeaveOutTextsNotUtf8(*root, texts);
    }

    const auto& streetView = data::memberOf(*root, "street_view");
    const auto& count = data::memberOf(streetView, "cnt");
    // The count may be a number or a text, since asString gives "0" for both 0 and "0". The check
    // for a scalar comes first because asString throws on an array or object.
    if (data::isScalar(count) && count.asString() != "0") {
        // A count other than 0 is not enough: if there is no record after all, the document still
        // ends as Empty.
        if (auto record = _makeRecord(streetView)) {
            if (!_tellPlacesOffTheMap(*record)) return {PanoramaResultCode::NoData, _nullData};
            return {PanoramaResultCode::Success, record};
        }
    }
    return {PanoramaResultCode::Empty, _emptyData};
}

VialookDocumentTypeReader::VialookDocumentTypeReader()
    : VialookReaderBase(kContentType, std::make_shared<VialookResult>(),
                        std::make_shared<VialookResult>()) {}

VialookReaderBase::Record VialookDocumentTypeReader::_makeRecord(
    const Json::Value& streetView) const {
    const auto& street = streetView["street"];
    // A "street" that is missing or is a list gives null, which the base class reports as Empty.
    return street.isObject() ? makeResult<VialookResult>(street) : nullptr;
}

bool VialookDocumentTypeReader::_tellPlacesOffTheMap(const data::IPanoramaResult& record) const {
    // The cast holds because the record comes from this class's own _makeRecord, so the type has
    // to change in both places together.
    const auto& result = static_cast<const VialookResult&>(record);
    const std::string document = _nameOfDocument("the panorama document");
    if (!result.isOnTheMap()) {
        common::log2Warn(common::kCoreTag,
                         "%s places %s, past 2^31 m, where no request can name it: the document "
                         "is refused, and the view keeps what it shows",
                         common::LogText(document).c_str(),
                         common::LogText(result.describe()).c_str());
        return false;
    }
    tellLeftOut(document, result.getPlacesOffTheMap());
    return true;
}

VialookRangeSearchDocumentTypeReader::VialookRangeSearchDocumentTypeReader()
    : VialookReaderBase(kContentType, std::make_shared<VialookRangeSearchResult>(),
                        std::make_shared<VialookRangeSearchResult>()) {}

VialookReaderBase::Record VialookRangeSearchDocumentTypeReader::_makeRecord(
    const Json::Value& streetView) const {
    // Never null, so a search with a count but without a "streetList" ends as Success with no
    // results, not as Empty.
    return makeResult<VialookRangeSearchResult>(streetView);
}

bool VialookRangeSearchDocumentTypeReader::_tellPlacesOffTheMap(
    const data::IPanoramaResult& record) const {
    tellLeftOut(_nameOfDocument("the panorama search"),
                static_cast<const VialookRangeSearchResult&>(record).getPlacesOffTheMap());
    // A search has no place of its own that could be refused, so entries left out never cost the
    // whole answer.
    return true;
}

}  // namespace zarvo::content::reader
