/*
 * Compares createMD5() with known digests of 32 lower-case digits; the empty text has a digest of
 * its own and is no failure.
 */
#include <gtest/gtest.h>

#include "zarvo/bridge/ZVController.h"

namespace zarvo::bridge {
namespace {

TEST(ZVController, DigestsTextAsLowerCaseHexadecimal) {
    EXPECT_EQ(ZVController::createMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ZVController::createMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // UTF-8 bytes, not characters.
    EXPECT_EQ(ZVController::createMD5("\xed\x95\x9c"), "f7ad7dea32e2e9f801a2e8472e4089a5");
}

}  // namespace
}  // namespace zarvo::bridge
