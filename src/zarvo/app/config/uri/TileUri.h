#pragma once

#include <memory>
#include <string>

#include "zarvo/app/config/uri/UriData.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/scene/terrain/TileUriFunc.h"

namespace zarvo::app::config::uri {

/// Turns a layer's address template into the record that its tile system expands for each tile.
/// The record is rebuilt in place, so whoever holds it sees every update. Frame thread only.
class ITileUri : public virtual base::object::IObject {
public:
    [[nodiscard]] virtual const std::shared_ptr<scene::terrain::TileUriFuncData>&
    getTileUriFuncData() const = 0;

    [[nodiscard]] virtual const UriData& getData() const = 0;
    virtual void setData(const UriData& data) = 0;

    /// A query parameter for every address. It counts from the next `setData` on.
    virtual void setAppInfo(const std::string& appInfo) = 0;
    [[nodiscard]] virtual const std::string& getAppInfo() const = 0;
};

class TileUriBase : public base::object::ObjectBase<ITileUri> {
public:
    const std::shared_ptr<scene::terrain::TileUriFuncData>& getTileUriFuncData() const override {
        return _funcData;
    }

    const UriData& getData() const override { return _data; }
    void setData(const UriData& data) override;

    void setAppInfo(const std::string& appInfo) override { _appInfo = appInfo; }
    const std::string& getAppInfo() const override { return _appInfo; }

protected:
    virtual void _updateUri() = 0;

    [[nodiscard]] bool _hasQuery() const { return _data.uri.find('?') != std::string::npos; }

private:
    UriData _data;
    std::string _appInfo;
    std::shared_ptr<scene::terrain::TileUriFuncData> _funcData =
        std::make_shared<scene::terrain::TileUriFuncData>();
};

/// The addresses of a shape layer, which may be spread over four servers.
class TileUri final : public TileUriBase {
private:
    void _updateUri() override;
};

/// The addresses of a label layer, which name the language of the labels.
class LabelTileUri final : public TileUriBase {
public:
    [[nodiscard]] const std::string& getLanguage() const { return _language; }
    void setLanguage(const std::string& language);

    /// The server's "h" parameter, which is off at first.
    void setH(bool h);

private:
    void _updateUri() override;

    std::string _language = "ko";
    bool _h = false;
};

}  // namespace zarvo::app::config::uri
