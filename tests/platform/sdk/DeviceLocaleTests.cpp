/*
 * Checks how POSIX locale names are split into language and country, dropping the encoding and
 * modifier.
 */
#include <gtest/gtest.h>

#include "platform/sdk/DeviceLocale.h"

namespace platform {
namespace {

TEST(DeviceLocaleTest, ParsesPosixNamesAsThePhoneReportsThem) {
    struct Case {
        const char* posix;
        const char* language;
        const char* country;
    };
    // Hebrew comes out under its older code iw, EN is lowered to en, and C, POSIX and an empty
    // name give two empty fields.
    const Case cases[] = {
        {"pt_BR.UTF-8", "pt", "BR"},
        {"ar_EG.UTF-8@latin", "ar", "EG"},
        {"he_IL.UTF-8", "iw", "IL"},
        {"EN", "en", ""},
        {"C", "", ""},
        {"POSIX", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const DeviceLocaleInfo info = DeviceLocale::Parse(c.posix);
        EXPECT_EQ(info.language, c.language) << c.posix;
        EXPECT_EQ(info.country, c.country) << c.posix;
    }
}

}  // namespace
}  // namespace platform
