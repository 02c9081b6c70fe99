#pragma once
#pragma GCC visibility push(default)

#include <string_view>

// The settings that the library reads from the main bundle when it builds an engine.

namespace zarvo::bridge {

/// Identifies the application to the configuration server.
inline constexpr std::string_view kAppKey = "ZARVO_APP_KEY";

/// Where view configurations come from, such as "https://maps.example.com/v1/view/XFWv2/".
inline constexpr std::string_view kServiceAddressKey = "ZARVO_SERVICE_ADDRESS";

/// The same for a switch of configuration with `dev` set.
inline constexpr std::string_view kDevelopmentAddressKey = "ZARVO_DEVELOPMENT_ADDRESS";

/// Where fonts come from, such as "https://maps.example.com/mapstyle/z/font".
inline constexpr std::string_view kFontAddressKey = "ZARVO_FONT_ADDRESS";

}  // namespace zarvo::bridge

#pragma GCC visibility pop
