#pragma once

#include <memory>
#include <string_view>

#include "zarvo/content/reader/TypeReaderBase.h"
#include "zarvo/panorama/content/data/PanoramaResult.h"

namespace zarvo::content::reader {

/// Reads a document of the panorama service into a record, within `read`. It delivers a new record,
/// the empty one for a document without a panorama, or the null one; their error codes tell which.
/// Texts that are not UTF-8, road names among them, are left out, as if they were missing.
class VialookReaderBase : public TypeReaderBase {
public:
    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;

    [[nodiscard]] std::shared_ptr<IObject> getNullData() const override { return _nullData; }
    [[nodiscard]] std::shared_ptr<IObject> getEmptyData() const { return _emptyData; }
    /// Of the last read. A load that the memory cache answers does not get as far as the reader.
    [[nodiscard]] data::PanoramaResultCode getResultCode() const { return _resultCode; }

protected:
    using Record = std::shared_ptr<data::IPanoramaResult>;

    VialookReaderBase(ContentType contentType, Record nullData, Record emptyData);

    /// From a "street_view" that claims to have results; null if it has none after all.
    [[nodiscard]] virtual Record _makeRecord(const Json::Value& streetView) const = 0;
    /// Tells of the places in the record that no request can name, which were left out; false if
    /// the record's own place is one, and the document is of no use.
    [[nodiscard]] virtual bool _tellPlacesOffTheMap(const data::IPanoramaResult& record) const = 0;

private:
    struct Outcome {
        data::PanoramaResultCode code{};
        Record record{};
    };

    [[nodiscard]] Outcome _readDocument(std::string_view text) const;

    const Record _nullData;
    const Record _emptyData;
    data::PanoramaResultCode _resultCode = data::PanoramaResultCode::NotRead;
};

/// Reads the answer to a request by id into a data::VialookResult.
class VialookDocumentTypeReader final : public VialookReaderBase {
public:
    static constexpr const char* kContentType = "jsonVialook";

    VialookDocumentTypeReader();

private:
    Record _makeRecord(const Json::Value& streetView) const override;
    bool _tellPlacesOffTheMap(const data::IPanoramaResult& record) const override;
};

/// Reads the answer to a search into a data::VialookRangeSearchResult.
class VialookRangeSearchDocumentTypeReader final : public VialookReaderBase {
public:
    static constexpr const char* kContentType = "jsonVialookRangeSearch";

    VialookRangeSearchDocumentTypeReader();

private:
    Record _makeRecord(const Json::Value& streetView) const override;
    bool _tellPlacesOffTheMap(const data::IPanoramaResult& record) const override;
};

}  // namespace zarvo::content::reader
