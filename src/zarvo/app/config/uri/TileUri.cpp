/*
 * Rebuilds the record of a layer's tile addresses when its template, language or "h" flag changes.
 * The setters here store the new value first and then call _updateUri, which reads it back and
 * overwrites the shared record.
 */
#include "zarvo/app/config/uri/TileUri.h"

namespace zarvo::app::config::uri {

void TileUriBase::setData(const UriData& data) {
    _data = data;
    _updateUri();
}

void TileUri::_updateUri() {
    auto& record = *getTileUriFuncData();
    record.uris = getData().getShards();
    record.placeholderIndex = getData().placeholderIndex;
    record.query.clear();
    // With the app info "a=1", a template without a "?" gets "?a=1", and one ending in "?v=2" gets
    // "&a=1".
    if (!getAppInfo().empty()) record.query = (_hasQuery() ? "&" : "?") + getAppInfo();
}

void LabelTileUri::setLanguage(const std::string& language) {
    _language = language;
    _updateUri();
}

void LabelTileUri::setH(bool h) {
    _h = h;
    _updateUri();
}

void LabelTileUri::_updateUri() {
    auto& record = *getTileUriFuncData();
    record.uris = {getData().uri};
    // The label servers expect the "&" even straight after the "?".
    record.query.clear();
    if (!_hasQuery()) record.query += '?';
    // At first, a template without a "?" gets "?&h=false&language=ko".
    record.query += _h ? "&h=true" : "&h=false";
    record.query += "&language=" + _language;
    if (!getAppInfo().empty()) record.query += "&" + getAppInfo();
}

}  // namespace zarvo::app::config::uri
