#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace zarvo::base::io {

enum class UriScheme : std::int32_t { HTTP = 0, HTTPS = 1, FILE = 2 };

/// The address of a resource or the path of a file, split once into what the loaders need.
/// Nothing is decoded or validated, and any text is an address.
class Uri {
public:
    static constexpr const char* _Slash = "/";
    static constexpr const char* _Comma = ".";
    static constexpr const char* _Ampersand = "&";
    static constexpr const char* _Param = "?";
    static constexpr const char* _HTTP = "http://";
    static constexpr const char* _HTTPS = "https://";
    static constexpr const char* _FILE = "files://";
    /// The prefix of each scheme that has one; a file has none.
    static constexpr std::array<std::pair<UriScheme, const char*>, 2> _PROTOCOLS{
        {{UriScheme::HTTP, _HTTP}, {UriScheme::HTTPS, _HTTPS}}};

    Uri() = default;
    Uri(std::string text) { setUri(std::move(text)); }
    Uri(const char* text) { setUri(text); }

    void setUri(std::string text);

    bool operator==(const Uri& other) const { return _text == other._text; }

    [[nodiscard]] const std::string& getText() const { return _text; }
    [[nodiscard]] const std::string& getHost() const { return _host; }
    /// From the first slash after the host, query included.
    [[nodiscard]] const std::string& getPath() const { return _path; }
    /// "80" if the text names none, whatever the scheme.
    [[nodiscard]] const std::string& getPort() const { return _port; }
    /// Whether the text names a port.
    [[nodiscard]] bool hasPort() const { return _hasPort; }
    /// The text up to "app_info", whose value changes with every request. Scheme, host and port
    /// stay in it, so that two servers' content with the same path is never taken for each other.
    [[nodiscard]] const std::string& getCacheKey() const { return _cacheKey; }
    /// The address for a log line: the whole address up to "app_info", so without the credential.
    [[nodiscard]] std::string getTextForLog() const;
    [[nodiscard]] UriScheme getScheme() const { return _scheme; }
    [[nodiscard]] std::string getProtocol() const { return GetProtocol(_scheme); }

    /// "http://" or "https://"; empty for a file.
    [[nodiscard]] static std::string GetProtocol(UriScheme scheme);
    /// Appends "/" to a text that is not empty and does not end in one.
    static void CheckEndSlash(std::string* text);
    /// Appends "://" to a bare scheme name.
    static void CheckScheme(std::string* text);

private:
    std::string _text;
    std::string _host;
    std::string _path;
    std::string _port;
    std::string _cacheKey;
    UriScheme _scheme = UriScheme::HTTP;
    bool _hasPort = false;
};

}  // namespace zarvo::base::io
